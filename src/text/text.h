// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text the player sees. Each build links one text module, English (eng/) or German (deu/);
// texts assembled from pieces are assembled here, so each language keeps its own word order.
#include <QString>

namespace txt {

// ---- the world ----
QString Humans();         // side string of the humans, stored in ObjOwn/ObjCtl and compared
QString Apaars();         // side string of the Apa'ars
QString Torvans();        // side string of the Torvans
QString Xroaks();         // owning people of one planet
QString Planet();         // object kind
QString SpaceStation();   // object kind
QString ObjectName(int index);   // 0..95
QString RankName(int index);     // 0..8
QString ShipName(int index);     // 0..99, the table of new ships' names
QString SpaceSector();    // "Space sector " (the sector number follows)

// ---- numbers with their units ----
QString Lpd(const QString& number);       // "313.2 lpd"
QString Ly(const QString& number);        // "160.0 ly"
QString Percent(const QString& number);   // "100 %"
QString Days(const QString& number);      // "12 d"
QString CoordPair(const QString& x, const QString& y);   // "0.0 \\ 0.0"

// ---- main game screen ----
QString NavInf(bool on);       // "Navigation info on" / "... off"
QString ObjInf(bool on);       // "Object info on" / "... off"
QString FltInf(bool on);       // "Fleet info on" / "... off"
QString NavInfTip();
QString ObjInfTip();
QString FltInfTip();
QString Version(int major, int minor);   // "V2.0"
QString State();
QString Log();
QString Menu();
QString StateTip();
QString LogTip();
QString MenuTip();
QString ShipCaption(const QString& shipName);   // "SFS Skyliner"
// The commander in the status panel: rank, first letter of the first name(s), surname.
QString Commander(const QString& rank, const QString& firstNames, const QString& surname);
QString News();
QString Navigation();
QString PropulsionControl();
QString CurrentPosition();
QString Destination();
QString Distance();
QString EstimatedArrival();
QString Fuel();
QString MassDrag();
QString Speed();
QString Power();
QString WormholeGenerator();
QString NoCourseSetBracketed();   // "(No course set)"
QString CalculationNotPossible(); // "(Calculation not possible)"
QString Apa(bool on);             // "APA on" / "APA off"
QString ApaTip();
QString EngTip();
QString PowerTip();
QString WrmTip();
QString FltMenTip();
QString FltAprTip();
QString FltAldTip();
QString FltTvnTip();
QString FltAllTip();

// ---- propulsion and generator states ----
QString PropulsionNotAvailable();
QString NoCourseSet();            // "No course set"
QString PropulsionOff();
QString ReadyForUse();
QString PropulsionActive();
QString FuelTanksEmpty();
QString GeneratorNotAvailable();
QString GeneratorReadyForUse();
QString AdjustmentNecessary();
QString ShipInHyperspace();

// ---- galaxy map ----
QString KindName(const QString& kind, const QString& name);   // "Planet Earth"
QString CourseSet();                                          // "Course has been set."
QString CourseFor(const QString& kind, const QString& name);  // "Course for Planet Earth has been set."
QString PropertyOf(const QString& side);      // "property of the Humans"
QString UnderControlOf(const QString& side);  // "under control of the Torvans"
QString DefenseWord(int band);                // 0 "Extremely weak" .. 6 "Extremely strong"
QString DefenseLine(const QString& word);     // word + " defense"
QString ResourcesWord(int level);             // 1 "Very little" .. 5 "Very much"
QString ResourcesLine(const QString& word);   // word + " resources"
QString Coordinates(const QString& x, const QString& y);   // "Coordinates 0.0 \ 0.0"
QString FleetSeen(int allied, int torvans);   // "Allied: 20, Torvans: ca. 10"
QString FleetNone(int allied);                // "Allied: 20, Torvans: 0"
QString FleetUnknown(int allied);             // "Allied: 14, Torvans: ?"

// ---- log, message line and news ----
QString Quoted(const QString& message);   // a message on the map, in the typographic quotes
QString NewsReceived();                   // "We have received news."
QString ShipsLog();                       // "SHIP’S LOG"
QString CloseMark();                      // "X"

// ---- the station screen ----
QString RefillTanksEntry();       // "F1 - Refill fuel tanks"
QString RepairShipEntry();        // "F2 - Repair ship"
QString ReloadWeaponEntry();      // "F3 - Reload weapon"
QString AdjustGeneratorEntry();   // "F4 - Adjust wormhole generator"
QString TakeDefenseEntry();       // "F5 - Take along defense systems"
QString InstallDefenseEntry();    // "F6 - Install defense systems"
QString ViewStateEntry();         // "F9 - View ship’s state"
QString ViewLogEntry();           // "F10 - View ship’s log"
QString QuitServiceEntry();       // "F12 - Quit service at Space Fleet"
QString LeaveEntry(const QString& name);   // "Esc - Leave Earth"
QString TanksRefilled();
QString WeaponsReloaded();
QString GeneratorAdjusted();
QString DefenseInstalled();
QString DefenseTaken();
QString RepairImpossible();
QString ShipReleased();
// The repair's message with the hull's state in whole percent, by who repaired.
QString RepairedByHumans(int percent);
QString RepairedByApaars(int percent);
QString RepairedByTorvans(int percent);
// Log entries of a stay: "Stay on Planet Earth.", "Left Space station Alpha."
QString StayOn(const QString& kind, const QString& name);
QString LeftObject(const QString& kind, const QString& name);

// ---- the sensors ----
QString EnemyPlanetDetected();    // the sensors' messages
QString EnemyStationDetected();
QString EnemyPlanetLog();         // their log entries
QString EnemyStationLog();

// ---- the backup ----
QString InvalidGameBackup();   // the menu's entry after a failed attempt to continue
// Why a file could not be written: 1 the disk is full, 2 no permission, 3 the folder is missing
// (or a file stands in its place), anything else another error.
QString WriteReason(int reason);
QString GameNotSaved(int reason);     // the message line, when an autosave fails
QString CannotSaveGames(int reason);  // under the menu's entries, when the save folder fails
QString AlreadyRunning();             // the one window of a second copy of the program

// ---- the flight ----
QString PropulsionEngaged();      // "Overlightspeed propulsion has been engaged."
QString ShipStopped();            // "Ship has been stopped."
QString ArrivedAtDestination();   // "We have arrived at our destination. …"
QString OutOfFuel();              // the message when the tanks run dry
QString RanOutOfFuel();           // the log entry when the tanks run dry

// ---- the wormhole generator ----
QString WormholeGenerated();      // "Wormhole has been generated."
QString ArrivedThroughWormhole(); // "We have arrived at our destination through the wormhole."

// ---- war news ----
QString EnemyObjectDiscovered(const QString& sector);   // sector number, e.g. "74"
QString AttackNews(const QString& kind, const QString& name);
QString ConquestNews(const QString& side, const QString& kind, const QString& name);

// ---- Fleet Command's warning ----
QString WarningTalk();       // the Second Commanding Officer wants to talk
QString WarningYear();       // after 365 days without a fight
QString WarningHalfYear();   // after 548 days without a fight

// ---- the end of a career ----
QString EndReason(int code);     // why the career ended, codes 1..19; "" for any other code
// Closing entries of the ship's log; rank, first and family name of the commander, ship's name.
QString LogQuitService(const QString& rank, const QString& first, const QString& family);
QString LogThrownOut(const QString& rank, const QString& first, const QString& family);
QString LogLostCommand(const QString& rank, const QString& first, const QString& family,
                       const QString& ship);
QString LogPromotedAdmiral(const QString& first, const QString& family);
QString LogHandOver(const QString& rank, const QString& first, const QString& family,
                    const QString& ship);
QString RatingWord(int band);    // 0 "a coward" .. 9 "a hero", bands of 5 of the courage rating
QString DifficultyLevel(int level);   // 0 "very low" .. 4 "very high"
// "Until the age of …": age, rank name and the rating word of the band.
QString CareerSummary(int age, const QString& rank, int band);
// "Considering the … difficulty level, this game is rated with a score of" (the score follows).
QString ScoreSentence(int level);
// The log archive or the score list could not be written, so the backup is kept.
QString CareerNotWritten();

// ---- the new career and the new ships ----
QString YourName();               // "Your name:"
QString SurnameCaption();         // "Surname"
QString FirstNamesCaption();      // "First name(s)"
QString NicknameCaption();        // "Nickname (optional)"
QString DifficultyCaption();      // "Difficulty level:" (the levels: DifficultyLevel)
QString CurrentGameLost();        // "The current game will be lost!"
QString OkCaption();              // "OK"
QString CancelCaption();          // "Cancel"
// The log entry of a new commander: rank, first name(s), surname, ship's name.
QString TakesCommandLog(const QString& rank, const QString& first, const QString& family,
                        const QString& ship);
QString ShipReadyForAction(const QString& ship);   // "The … is now completely ready for action."
QString NewShip1Letter(const QString& ship);       // Fleet Command assigns the drawn ship
QString NewShip2Letter();                          // … and the ship with the wormhole generator
QString NameNewShip();            // "You may give your new ship a name. How shall it be called?"
QString SfsCaption();             // "SFS" before the name box

// ---- encounters, the tactical battle and the capture ----
QString YesWeAttack();            // "“Yes, we will attack!”" (the enemy ship alert)
QString NoWeContinue();           // "“No, we will continue our voyage.”"
QString WeAttack();               // "“We will attack!”" (the enemy object options)
QString WeLeave();                // "“We will leave.”"
// The ship's state phrase, 0 "is completely in order" .. 9 the wreck.
QString ShipState(int band);
// The enemy object options: where the ship is, and the question to the commander.
QString ArrivedAt(const QString& kind, const QString& name);
QString AttackOrLeave(const QString& shipName, const QString& statePhrase, const QString& kind,
                      const QString& name);
// The alert's report with the ship's state phrase.
QString ShipDetected(const QString& shipName, const QString& statePhrase);
QString ArrivedAtLog(const QString& kind, const QString& name);   // "Arrived at Planet Joyet."
QString TacticalWeaponSystems();  // "TACTICAL/WEAPON SYSTEMS"
QString BattleClock(int seconds); // "00:00": minutes and seconds, two digits each
QString Ammunition();
QString AmmunitionLow();
QString OutOfAmmunition();
QString ShipStateCritical();
QString TorvanVessel();
QString InWeaponsRange();
QString WeaponsFailed();          // "Weapon systems failed! Repair in progress..."
QString WeaponsAvailable();
QString LightHit();
QString HeavyHit(int percent);    // "Heavy hit! Structure at 83 percent!"
QString VesselDestroyed();
QString DestroyedVesselLog();
QString EscapedFromBattle();
QString FoughtVesselLog();
QString ArrivedAndAttackedLog(const QString& kind, const QString& name);
// The commander's joined names (first, nick, family) that enemy missiles never hit.
QString HiddenName();
QString BoardingWait();           // the capture dialog while the boarding party is away
QString CaptureFailed();
QString CaptureFailedLog(const QString& kind, const QString& name);
QString CapturedLog(const QString& kind, const QString& name);
// The report of a capture: `again` when the object returns to its own people.
QString CaptureSuccess(const QString& kind, const QString& name, const QString& side, bool again);

// ---- start-up, main menu, story, info, manual, quit and farewell ----
QString Enjoy();                 // start-up window
QString Vandrels();              // "Vandrel’s"
QString Nebrax();                // "NEBRAX"
QString TorvansZuzuzu();         // "Torvans Zuzuzu!"
QString ReleaseDate();           // the info screen's release date, "January 15, 2005"
QString VersionLine(int major, int minor, const QString& date);  // "Version 2.0 (Release from …)"
QString LegalNotice();           // the program's legal notice
QString EscToCancel();
QString VandrelPresents();
QString ContinueGame();          // the menu entries
QString StartNewGame();
QString ViewStory();
QString BriefManual();
QString InfoCredits();
QString HallOfFame();            // the menu entry and the heading of its window
QString QuitNebrax();
QString MenuKey(int entry);      // the key labels "F1" … "F6", "Esc" of the entries 0..6
QString MenuSmallPrint();        // the small print under the menu's legal notice
QString StoryPlace();            // "Milky Way, 2471"
QString StoryText(int part);     // the story's four paragraphs, 1..4
QString GalaxyAtWar();
QString ThanksForPlaying();      // farewell window
QString MoreAt();
QString FarewellSmallPrint();
QString InfoTitleLine();         // "Vandrel’s “NEBRAX – Torvans Zuzuzu!”"
QString ProgramVersion();
QString ReleaseDateCaption();
QString ManyThanksTo();
QString Credits();               // the names under "Many thanks to:"
QString DistributionNotice();
QString InfoLegalLine();
QString ManualFlight();          // the manual: section captions and lines
QString ManualCourse();
QString ManualPropulsion();
QString ManualSpeed();
QString ManualFight();
QString ManualApproach();
QString ManualWeapon();
QString ManualEscape();
QString ManualKeyboard();
QString ManualMusic();
QString ManualSound();
QString ManualSpeedKeys();       // "F1 to F8"
QString ManualGameSpeed();
QString ManualDocument();        // "You can find the description …"
QString ManualFile();            // "Manual_English.pdf"
QString QuitQuestion();
QString NoGameInProgress();
QString GameSaved();
QString QuitYes();
QString QuitNo();

// ---- the hall of fame ----
QString NoCareerYet();           // "No career has ended yet."
QString CareerEnd(int code);     // how a career ended in a few words, codes 1..19; "" otherwise
// Under the list: how many careers it holds, and the best rank any of them reached.
QString CareersAndBestRank(int careers, const QString& rank);
QString AlteredLines(int lines); // "3 altered lines not shown"

// ---- the ship state report ----
QString ShipsState();             // "SHIP’S STATE"
QString CommandingOfficer();      // the report's section headings
QString StructureHeading();
QString PropulsionSystem();
QString WeaponSystems();
QString Sensors();
QString Cargo();
QString NameCaption();            // the captions above the values, each ending in a blank
QString RankCaption();
QString AgeCaption();
QString ShipsDestroyedCaption();
QString EffectivityCaption();
QString ReputationCaption();
QString TopSpeedCaption();
QString DistanceCoveredCaption();
QString AmmunitionCaption();
QString RangeCaption();
QString DefenseSystemsCaption();
QString NotYetRated();
QString CourageWord(int band);    // 0 "cowardly" .. 9 "heroic", bands of 5 of the courage rating
// "Smith, John “Jack”"; without a nickname "Smith, John"
QString OfficerName(const QString& family, const QString& first, const QString& nick);
QString Tons(int load, int capacity);          // "50/100 t"
QString StructureIntact(int percent);          // "40 % intact"
QString StructureDamaged(int damaged, int irreparable);   // "30 % damaged, 30 % irreparable"

// ---- Fleet Command's promotion, reprimand and the question whether to quit the service ----
QString OrderedToCommand();       // the ship docked, the commander is ordered to Fleet Command
QString PromotionSpeech(const QString& rank);   // the new rank
QString LogPromoted(const QString& first, const QString& family, const QString& rank);
QString ReprimandMild(const QString& rank);
QString ReprimandHarsh(const QString& rank);
QString ServiceQuitQuestion();
QString ServiceQuitYes();
QString ServiceQuitNo();

}  // namespace txt
