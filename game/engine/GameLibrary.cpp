// The game library; its classes arrive folder by folder under game/.
