/*
 * Holds a configuration and four language files as text inside the program and hands them out by
 * relative path. SDefaultXML::LIST ties each path to its text, and getXMLFile searches that table.
 * The literals are raw, so "\n" inside a text is a backslash followed by an n, and turning it into
 * a line break is left to whoever shows the text. Blanks at the edges matter, as in " Rating: ",
 * which is meant to be joined with other text. Nothing here is changed at run time.
 */
#include "SDefaultXML.h"

#include <algorithm>

namespace {

// Built-in copy: the configuration with four languages.
constexpr std::string_view config_xml = R"xml(<?xml version="1.0" encoding="utf-8"?>
<root>
  <var id="language">en</var>
  <var id="cheatsEnabled">false</var>
  <file id="text_en" path="localized/en/text.xml" type="xml"/>
  <file id="text_de" path="localized/de/text.xml" type="xml"/>
  <file id="text_fr" path="localized/fr/text.xml" type="xml"/>
  <file id="text_ru" path="localized/ru/text.xml" type="xml"/>
  <language id="en" xml="text_en" name="English" ui="UI_EN"/>
  <language id="de" xml="text_de" name="Deutsch" ui="UI_DE"/>
  <language id="fr" xml="text_fr" name="Français" ui="UI_FR"/>
  <language id="ru" xml="text_ru" name="Русский" ui="UI_RU"/>
</root>
)xml";

// Built-in copy: English texts.
constexpr std::string_view text_en = R"xml(<?xml version="1.0" encoding="utf-8"?>
<root>
  <text id="strSite">GAMES.EXAMPLE.COM</text>
  <text id="strEnterNameLat">Letters A-Z and digits only</text>
  <text id="strPresents">presents</text>
  <text id="strGameName">ZORBINTH!</text>
  <text id="strNewPlayer">New Player</text>
  <text id="strEnterName">Enter your name:</text>
  <text id="strDefPlayerName">PLAYER</text>
  <text id="strWelcome">Welcome,</text>
  <text id="strChangePlayer">click to change player</text>
  <text id="strCommingSoon">Coming Soon</text>
  <text id="strCommingSoonI">This feature will be\navailable in the\nnext version!</text>
  <text id="strChoosePlayer">Choose Player</text>
  <text id="strDeletePlayerConfirm">Do you really want\nto delete this player?</text>
  <text id="strSound">Sound</text>
  <text id="strMusic">Music</text>
  <text id="strWindow">Window</text>
  <text id="strFullScreen">Full Screen</text>
  <text id="strResults">Results</text>
  <text id="strScore">Score:</text>
  <text id="strLocal">Local</text>
  <text id="strPersonal">Personal</text>
  <text id="strDeleteScoresConfirm">Do you really want\nto clear the scores?</text>
  <text id="strPlayersOnline">Players Online</text>
  <text id="strConnectionToServer">Connecting to server...</text>
  <text id="strOpponent1">Opponent</text>
  <text id="strOpponent2">In Game</text>
  <text id="strLevel">Level</text>
  <text id="strYourRaiting">Your Rating:</text>
  <text id="strLevelScoreR">Level Score: </text>
  <text id="strLevelConfirm">Start Level</text>
  <text id="strLevelConfirm1">Are you ready</text>
  <text id="strLevelConfirm2">to start the level?</text>
  <text id="strConnect1">Play Online</text>
  <text id="strConnect1URL">https://games.example.com/free_online/zorbinth/?g=zorbinth</text>
  <text id="strConnect2">More Games</text>
  <text id="strConnect2URL">https://games.example.com/?g=zorbinth</text>
  <text id="strConnect3">Tell a Friend</text>
  <text id="strConnect3URL">https://games.example.com/cgi-bin/tell_a_friend.pl?url=https://games.example.com/free_online/zorbinth/?g=zorbinth</text>
  <text id="strLevelScore">\'s\nLevel Score\nIs </text>
  <text id="strReiting1"> Rating: </text>
  <text id="strReiting2"> points</text>
  <text id="strCompleteLevel">\nHas Completed\nThe Level\nWith Score\n</text>
  <text id="strFailedLevel">\nHas Failed\nThe Level\nWith Score\n</text>
  <text id="strPlayOnline1">Play Online!</text>
  <text id="strMoreGames1">More Games!</text>
  <text id="strPlayersOnline1">Players\nOnline</text>
  <text id="strPlace"> Place</text>
  <text id="strHasReiting">\'s\nRating Is\n</text>
  <text id="strAccept">Accept</text>
  <text id="strCancel">Cancel</text>
  <text id="strPlayOnline">Play Online!</text>
  <text id="strOptions">Options</text>
  <text id="strInstructions">Instruction</text>
  <text id="strHighScores">High Scores</text>
  <text id="strMoreGames">More Games</text>
  <text id="strClose">Close</text>
  <text id="strNew">New</text>
  <text id="strDelete">Delete</text>
  <text id="strYes">Yes</text>
  <text id="strNo">No</text>
  <text id="strOff">Off</text>
  <text id="strOn">On</text>
  <text id="strClear">Clear</text>
  <text id="strMenu">Menu</text>
  <text id="strPlayAgain">Play Again</text>
  <text id="strNextLevel">Next Level</text>
  <text id="strSendMail">Send Mail</text>
  <text id="strComplete">Complete!</text>
  <text id="strPrToCont">press to continue</text>
  <text id="strFailed">Failed!</text>
  <text id="strGainedScore">gained score :</text>
  <text id="strBonusScore">bonus score :</text>
  <text id="strResults1">Level Results</text>
  <text id="strLevel1">Level:</text>
  <text id="strHowToPlay">How to Play</text>
  <text id="strLevelEditor">Level Editor</text>
  <text id="strInputText">Enter text</text>
  <text id="strMissed">Missed!</text>
  <text id="strTimeBonus">Time bonus:</text>
  <text id="strCountNumbers1">Find </text>
  <text id="strCountNumbers2"> numbers</text>
  <text id="strTimeFreeze">Time Freeze</text>
  <text id="strAddHint">Hint</text>
  <text id="strTimeDecrease">Time - </text>
  <text id="strFind">Found:</text>
  <text id="strClick">(Click to play)</text>
  <text id="strBonuses">Bonuses</text>
  <text id="strBack">Back</text>
  <text id="strPause">Pause</text>
  <text id="strContinue">Click to continue!</text>
  <text id="strInstructionsText1">Find the numbers hidden in the picture\nand tap them before the time runs out!</text>
  <text id="strInstructionsText2">Double click the picture to switch\nthe magnifier on or off.</text>
  <text id="strInstructionsText3">The magnifier button on the right-hand\npanel switches it on or off too.</text>
  <text id="strLoadingLevel">Loading level...</text>
  <text id="strTimeIsUp">Time is up!</text>
  <text id="strLanguage">Language</text>
  <text id="strChange">Change</text>
  <text id="strResume">Resume</text>
  <text id="strMainMenu">Main Menu</text>
  <text id="strSubmitScore">Submit Score</text>
</root>
)xml";

// Built-in copy: German texts.
constexpr std::string_view text_de = R"xml(<?xml version="1.0" encoding="utf-8"?>
<root>
  <text id="strSite">GAMES.EXAMPLE.COM</text>
  <text id="strEnterNameLat">Nur Buchstaben A-Z und Ziffern</text>
  <text id="strPresents">präsentiert</text>
  <text id="strGameName">ZORBINTH!</text>
  <text id="strNewPlayer">Neuer Spieler</text>
  <text id="strEnterName">Gib deinen Namen ein:</text>
  <text id="strDefPlayerName">SPIELER</text>
  <text id="strWelcome">Hallo,</text>
  <text id="strChangePlayer">klicken, um Spieler zu wechseln</text>
  <text id="strCommingSoon">Demnächst</text>
  <text id="strCommingSoonI">Diese Funktion gibt es\nin der nächsten\nVersion!</text>
  <text id="strChoosePlayer">Spieler wählen</text>
  <text id="strDeletePlayerConfirm">Willst du diesen Spieler\nwirklich löschen?</text>
  <text id="strSound">Sound</text>
  <text id="strMusic">Musik</text>
  <text id="strWindow">Fenster</text>
  <text id="strFullScreen">Vollbild</text>
  <text id="strResults">Ergebnis</text>
  <text id="strScore">Punkte:</text>
  <text id="strLocal">Lokal</text>
  <text id="strPersonal">Persönlich</text>
  <text id="strDeleteScoresConfirm">Willst du die Punkte\nwirklich löschen?</text>
  <text id="strPlayersOnline">Spieler online</text>
  <text id="strConnectionToServer">Verbinde mit Server...</text>
  <text id="strOpponent1">Gegner</text>
  <text id="strOpponent2">im Spiel</text>
  <text id="strLevel">Level</text>
  <text id="strYourRaiting">Wertung:</text>
  <text id="strLevelScoreR">Levelpunkte: </text>
  <text id="strLevelConfirm">Level starten</text>
  <text id="strLevelConfirm1">Bist du bereit</text>
  <text id="strLevelConfirm2">für das Level?</text>
  <text id="strConnect1">Online</text>
  <text id="strConnect1URL">https://games.example.com/de/free_online/zorbinth/?g=zorbinth_de</text>
  <text id="strConnect2">Mehr Spiele</text>
  <text id="strConnect2URL">https://games.example.com/de/?g=zorbinth_de</text>
  <text id="strConnect3">Freunden erzählen</text>
  <text id="strConnect3URL">https://games.example.com/cgi-bin/tell_a_friend.pl?url=https://games.example.com/free_online/zorbinth/?g=zorbinth_de</text>
  <text id="strLevelScore">\nLevelpunkte:\n</text>
  <text id="strReiting1"> Wertung: </text>
  <text id="strReiting2"> Punkte</text>
  <text id="strCompleteLevel">\nhat das Level\ngeschafft!\nPunkte:\n</text>
  <text id="strFailedLevel">\nhat das Level\nnicht geschafft.\nPunkte:\n</text>
  <text id="strPlayOnline1">Online spielen!</text>
  <text id="strMoreGames1">Mehr Spiele!</text>
  <text id="strPlayersOnline1">Spieler\nonline</text>
  <text id="strPlace">. Platz</text>
  <text id="strHasReiting">\nWertung:\n</text>
  <text id="strAccept">OK</text>
  <text id="strCancel">Zurück</text>
  <text id="strPlayOnline">Online spielen!</text>
  <text id="strOptions">Optionen</text>
  <text id="strInstructions">Anleitung</text>
  <text id="strHighScores">Bestenliste</text>
  <text id="strMoreGames">Mehr Spiele</text>
  <text id="strClose">Fertig</text>
  <text id="strNew">Neu</text>
  <text id="strDelete">Löschen</text>
  <text id="strYes">Ja</text>
  <text id="strNo">Nein</text>
  <text id="strOff">Aus</text>
  <text id="strOn">An</text>
  <text id="strClear">Löschen</text>
  <text id="strMenu">Menü</text>
  <text id="strPlayAgain">Nochmal</text>
  <text id="strNextLevel">Nächstes Level</text>
  <text id="strSendMail">Mail senden</text>
  <text id="strComplete">geschafft!</text>
  <text id="strPrToCont">zum Fortfahren klicken</text>
  <text id="strFailed">Verloren!</text>
  <text id="strGainedScore">erzielte Punkte:</text>
  <text id="strBonusScore">Bonuspunkte:</text>
  <text id="strResults1">Levelergebnis</text>
  <text id="strLevel1">Level:</text>
  <text id="strHowToPlay">Spielanleitung</text>
  <text id="strLevelEditor">Level-Editor</text>
  <text id="strInputText">Text eingeben</text>
  <text id="strMissed">Daneben!</text>
  <text id="strTimeBonus">Zeitbonus:</text>
  <text id="strCountNumbers1">Finde </text>
  <text id="strCountNumbers2"> die Zahlen</text>
  <text id="strTimeFreeze">Zeitstopp</text>
  <text id="strAddHint">Tipp</text>
  <text id="strTimeDecrease">Zeit - </text>
  <text id="strFind">Funde:</text>
  <text id="strClick">(Zum Spielen klicken)</text>
  <text id="strBonuses">Boni</text>
  <text id="strBack">Zurück</text>
  <text id="strPause">Pause</text>
  <text id="strContinue">Klicken zum Weiterspielen!</text>
  <text id="strInstructionsText1">Finde die versteckten Zahlen im Bild\nund tippe sie an, bevor die Zeit abläuft!</text>
  <text id="strInstructionsText2">Doppelklicke auf das Bild, um die\nLupe ein- oder auszuschalten.</text>
  <text id="strInstructionsText3">Auch die Lupentaste rechts im\nBedienfeld schaltet sie ein und aus.</text>
  <text id="strLoadingLevel">Level lädt...</text>
  <text id="strTimeIsUp">Die Zeit ist um!</text>
  <text id="strLanguage">Sprache</text>
  <text id="strChange">Ändern</text>
  <text id="strResume">Weiter</text>
  <text id="strMainMenu">Hauptmenü</text>
  <text id="strSubmitScore">Punkte senden</text>
</root>
)xml";

// Built-in copy: French texts.
constexpr std::string_view text_fr = R"xml(<?xml version="1.0" encoding="utf-8"?>
<root>
  <text id="strSite">GAMES.EXAMPLE.COM</text>
  <text id="strEnterNameLat">Lettres A-Z et chiffres uniquement</text>
  <text id="strPresents">présente</text>
  <text id="strGameName">ZORBINTH!</text>
  <text id="strNewPlayer">Nouveau joueur</text>
  <text id="strEnterName">Entrez votre nom :</text>
  <text id="strDefPlayerName">JOUEUR</text>
  <text id="strWelcome">Bonjour,</text>
  <text id="strChangePlayer">cliquez pour changer de joueur</text>
  <text id="strCommingSoon">Bientôt disponible</text>
  <text id="strCommingSoonI">Cette fonction sera\ndisponible dans la\nprochaine version !</text>
  <text id="strChoosePlayer">Choisir un joueur</text>
  <text id="strDeletePlayerConfirm">Voulez-vous vraiment\nsupprimer ce joueur ?</text>
  <text id="strSound">Son</text>
  <text id="strMusic">Musique</text>
  <text id="strWindow">Fenêtre</text>
  <text id="strFullScreen">Plein écran</text>
  <text id="strResults">Résultats</text>
  <text id="strScore">Score :</text>
  <text id="strLocal">Local</text>
  <text id="strPersonal">Personnel</text>
  <text id="strDeleteScoresConfirm">Voulez-vous vraiment\neffacer les scores ?</text>
  <text id="strPlayersOnline">Joueurs en ligne</text>
  <text id="strConnectionToServer">Connexion au serveur...</text>
  <text id="strOpponent1">Adversaire</text>
  <text id="strOpponent2">en jeu</text>
  <text id="strLevel">Niveau</text>
  <text id="strYourRaiting">Votre score total :</text>
  <text id="strLevelScoreR">Score du niveau : </text>
  <text id="strLevelConfirm">Lancer le niveau</text>
  <text id="strLevelConfirm1">Êtes-vous prêt</text>
  <text id="strLevelConfirm2">à jouer ce niveau ?</text>
  <text id="strConnect1">En ligne</text>
  <text id="strConnect1URL">https://games.example.com/fr/free_online/zorbinth/?g=zorbinth_fr</text>
  <text id="strConnect2">Plus de jeux</text>
  <text id="strConnect2URL">https://games.example.com/fr/?g=zorbinth_fr</text>
  <text id="strConnect3">Parlez-en à un ami</text>
  <text id="strConnect3URL">https://games.example.com/cgi-bin/tell_a_friend.pl?url=https://games.example.com/free_online/zorbinth/?g=zorbinth_fr</text>
  <text id="strLevelScore">\nScore du niveau :\n</text>
  <text id="strReiting1"> Score : </text>
  <text id="strReiting2"> points</text>
  <text id="strCompleteLevel">\na terminé\nle niveau\navec le score\n</text>
  <text id="strFailedLevel">\na échoué\nau niveau\navec le score\n</text>
  <text id="strPlayOnline1">Jouer en ligne !</text>
  <text id="strMoreGames1">Plus de jeux !</text>
  <text id="strPlayersOnline1">Joueurs\nen ligne</text>
  <text id="strPlace">e place</text>
  <text id="strHasReiting">\na un score de\n</text>
  <text id="strAccept">Accepter</text>
  <text id="strCancel">Annuler</text>
  <text id="strPlayOnline">Jouer en ligne !</text>
  <text id="strPlay">Jouer</text>
  <text id="strOptions">Options</text>
  <text id="strInstructions">Instructions</text>
  <text id="strHighScores">Meilleurs scores</text>
  <text id="strMoreGames">Plus de jeux</text>
  <text id="strClose">Fermer</text>
  <text id="strNew">Nouveau</text>
  <text id="strDelete">Effacer</text>
  <text id="strYes">Oui</text>
  <text id="strNo">Non</text>
  <text id="strOff">Non</text>
  <text id="strOn">Oui</text>
  <text id="strClear">Effacer</text>
  <text id="strMenu">Menu</text>
  <text id="strPlayAgain">Rejouer</text>
  <text id="strNextLevel">Niveau suivant</text>
  <text id="strSendMail">Envoyer un e-mail</text>
  <text id="strComplete">terminé !</text>
  <text id="strPrToCont">cliquez pour continuer</text>
  <text id="strFailed">Perdu !</text>
  <text id="strGainedScore">score obtenu :</text>
  <text id="strBonusScore">score bonus :</text>
  <text id="strResults1">Résultats du niveau</text>
  <text id="strLevel1">Niv. :</text>
  <text id="strHowToPlay">Comment jouer</text>
  <text id="strLevelEditor">Éditeur de niveaux</text>
  <text id="strInputText">Saisissez un texte</text>
  <text id="strMissed">Raté !</text>
  <text id="strTimeBonus">bonus de temps :</text>
  <text id="strCountNumbers1">Trouvez </text>
  <text id="strCountNumbers2"> les nombres</text>
  <text id="strTimeFreeze">Temps gelé</text>
  <text id="strAddHint">Indice</text>
  <text id="strTimeDecrease">Délai -</text>
  <text id="strFind">Vus :</text>
  <text id="strClick">(Cliquez pour jouer)</text>
  <text id="strBonuses">Bonus</text>
  <text id="strBack">Retour</text>
  <text id="strPause">Pause</text>
  <text id="strContinue">Cliquez pour continuer !</text>
  <text id="strInstructionsText1">Trouvez les nombres cachés dans l'image\net touchez-les avant la fin du temps !</text>
  <text id="strInstructionsText2">Double-cliquez sur l'image pour\nactiver ou désactiver la loupe.</text>
  <text id="strInstructionsText3">Le bouton loupe du panneau de droite\nl'active ou la désactive aussi.</text>
  <text id="strLoadingLevel">Chargement...</text>
  <text id="strTimeIsUp">Temps écoulé !</text>
  <text id="strLanguage">Langue</text>
  <text id="strChange">Choisir</text>
  <text id="strResume">Reprendre</text>
  <text id="strMainMenu">Menu principal</text>
  <text id="strSubmitScore">Envoyer le score</text>
  <text id="strNamePlus">Ajouter un nom</text>
  <text id="downloadableURL">https://games.example.com/redirect/4-2-3/fr/zorbinth</text>
  <text id="strLoadingError">Erreur de chargement</text>
  <text id="strTryAgain">Réessayer</text>
</root>
)xml";

// Built-in copy: Russian texts.
constexpr std::string_view text_ru = R"xml(<?xml version="1.0" encoding="utf-8"?>
<root>
  <text id="strSite">GAMES.EXAMPLE.COM</text>
  <text id="strEnterNameLat">Только латиница (A-Z) и цифры</text>
  <text id="strPresents">представляет</text>
  <text id="strGameName">ZORBINTH!</text>
  <text id="strNewPlayer">Новый игрок</text>
  <text id="strEnterName">Введите своё имя:</text>
  <text id="strDefPlayerName">PLAYER</text>
  <text id="strWelcome">Привет,</text>
  <text id="strChangePlayer">щёлкните, чтобы сменить игрока</text>
  <text id="strCommingSoon">Скоро</text>
  <text id="strCommingSoonI">Эта функция появится\nв следующей\nверсии!</text>
  <text id="strChoosePlayer">Выбор игрока</text>
  <text id="strDeletePlayerConfirm">Точно удалить\nэтого игрока?</text>
  <text id="strDeletePlayer">Удалить игрока</text>
  <text id="strSound">Звук</text>
  <text id="strMusic">Музыка</text>
  <text id="strWindow">Окно</text>
  <text id="strFullScreen">Полный экран</text>
  <text id="strResults">Результаты</text>
  <text id="strScore">Очки:</text>
  <text id="strLocal">Локальные</text>
  <text id="strPersonal">Личные</text>
  <text id="strDeleteScoresConfirm">Точно удалить\nвсе результаты?</text>
  <text id="strPlayersOnline">Игроков онлайн</text>
  <text id="strConnectionToServer">Подключение к серверу...</text>
  <text id="strOpponent1">Соперник</text>
  <text id="strOpponent2">в игре</text>
  <text id="strLevel">Уровень</text>
  <text id="strYourRaiting">Рейтинг:</text>
  <text id="strLevelScoreR">Очки за уровень: </text>
  <text id="strLevelConfirm">Начать уровень</text>
  <text id="strLevelConfirm1">Вы готовы</text>
  <text id="strLevelConfirm2">начать уровень?</text>
  <text id="strConnect1">Онлайн</text>
  <text id="strConnect1URL">https://games.example.com/ru/free_online/zorbinth/?g=zorbinth_ru</text>
  <text id="strConnect2">Другие игры</text>
  <text id="strConnect2URL">https://games.example.com/ru/?g=zorbinth_ru</text>
  <text id="strConnect3">Рассказать другу</text>
  <text id="strConnect3URL">https://games.example.com/cgi-bin/tell_a_friend.pl?url=https://games.example.com/free_online/zorbinth/?g=zorbinth_ru</text>
  <text id="strLevelScore">\nочки за уровень:\n</text>
  <text id="strReiting1"> Рейтинг: </text>
  <text id="strReiting2"> очков</text>
  <text id="strCompleteLevel">\nуровень\nпройден\nсо счётом\n</text>
  <text id="strFailedLevel">\nуровень\nне пройден\nсо счётом\n</text>
  <text id="strPlayOnline1">Играть онлайн!</text>
  <text id="strMoreGames1">Другие игры!</text>
  <text id="strPlayersOnline1">Игроков\nонлайн</text>
  <text id="strPlace"> место</text>
  <text id="strHasReiting">\nрейтинг:\n</text>
  <text id="strAccept">Принять</text>
  <text id="strCancel">Назад</text>
  <text id="strPlayOnline">Играть онлайн!</text>
  <text id="strOptions">Настройки</text>
  <text id="strInstructions">Правила</text>
  <text id="strHighScores">Рекорды</text>
  <text id="strMoreGames">Ещё игры</text>
  <text id="strClose">Назад</text>
  <text id="strNew">Новый</text>
  <text id="strDelete">Удалить</text>
  <text id="strYes">Да</text>
  <text id="strNo">Нет</text>
  <text id="strOff">Выкл</text>
  <text id="strOn">Вкл</text>
  <text id="strClear">Стереть</text>
  <text id="strMenu">Меню</text>
  <text id="strPlayAgain">Ещё раз</text>
  <text id="strNextLevel">Следующий уровень</text>
  <text id="strSendMail">Отправить письмо</text>
  <text id="strComplete">пройден!</text>
  <text id="strPrToCont">щёлкните, чтобы продолжить</text>
  <text id="strFailed">Проигрыш!</text>
  <text id="strGainedScore">набрано очков:</text>
  <text id="strBonusScore">бонусные очки:</text>
  <text id="strResults1">Итоги уровня</text>
  <text id="strLevel1">Ур.:</text>
  <text id="strHowToPlay">Как играть</text>
  <text id="strLevelEditor">Редактор уровней</text>
  <text id="strInputText">Введите текст</text>
  <text id="strMissed">Мимо!</text>
  <text id="strTimeBonus">бонус за время:</text>
  <text id="strCountNumbers1">Найдите </text>
  <text id="strCountNumbers2"> числа</text>
  <text id="strTimeDecrease">Время - </text>
  <text id="strFind">Уже:</text>
  <text id="strClick">(Щёлкните, чтобы играть)</text>
  <text id="strBonuses">Бонусы</text>
  <text id="strBack">Назад</text>
  <text id="strPause">Пауза</text>
  <text id="strContinue">Щёлкните, чтобы продолжить!</text>
  <text id="strInstructionsText1">Найдите на картинке все числа\nи нажмите на них, пока есть время!</text>
  <text id="strInstructionsText2">Дважды щёлкните по картинке, чтобы\nвключить или выключить лупу.</text>
  <text id="strInstructionsText3">Лупу включает и выключает также\nкнопка на правой панели.</text>
  <text id="strLoadingLevel">Загрузка...</text>
  <text id="strTimeIsUp">Время вышло!</text>
  <text id="strLanguage">Язык</text>
  <text id="strChange">ОК</text>
  <text id="strResume">Продолжить</text>
  <text id="strMainMenu">Главное меню</text>
  <text id="strSubmitScore">Отправить очки</text>
  <text id="strGoToPlay">Перейти к игре</text>
  <text id="strOpponent">Соперник</text>
</root>
)xml";

}  // namespace

// The paths must equal those of the "file" rows in config_xml, character for character. When the
// configuration cannot be loaded, its copy queues "localized/de/text.xml" among others, and if
// that load fails too, the same path finds text_de here. The order of the rows has no effect while
// the paths differ; of two equal paths the later would not be reached. More than five rows do not
// compile, but fewer do and leave blank entries at the end, so the size has to follow the rows.
// With constinit the table is ready before any constructor of a global object runs.
constinit const std::array<SDefaultXML::Entry, 5> SDefaultXML::LIST{{
    {"global/config.xml", config_xml},
    {"localized/en/text.xml", text_en},
    {"localized/ru/text.xml", text_ru},
    {"localized/de/text.xml", text_de},
    {"localized/fr/text.xml", text_fr},
}};

// Expects the path without a base path and with "[LANG]" already replaced, as fileFailed in the
// loader prepares it. "localized/fr/text.xml" gives the French text, while "localized/it/text.xml"
// gives nothing and the loader skips that file. The text comes back unparsed, and builtInDocument
// parses it, so an edit to a literal has to leave well-formed XML: "&" and "<" inside a text must
// be escaped. The ids are not the same in all four texts, "strPlay" for example being only in the
// French one, so a reader must cope with an id that is absent.
std::optional<std::string_view> SDefaultXML::getXMLFile(std::string_view relativePath) {
    // Compares the path of each row with the request by content, from the first row on. Nothing is
    // normalised: a leading slash, a backslash or a different letter case makes the search fail. A
    // linear search is enough for a table of five rows that is asked only when a file has failed.
    const auto entry = std::ranges::find(LIST, relativePath, &Entry::path);
    // No copy is an ordinary outcome and is kept apart from an empty text. builtInDocument turns
    // it into an empty node, which the loader's isUsable then refuses.
    if (entry == LIST.end()) return std::nullopt;
    // Gives a view into the literal, not a copy, so the result stays valid for the whole run and
    // costs nothing to pass on. The same path gives the same address at each call, and
    // builtInDocument relies on that when it uses the address as the key of its parsed documents;
    // building the text afresh here would break that lookup.
    return entry->document;
}
