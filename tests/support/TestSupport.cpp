// Shared test helpers live in tests/support/.
