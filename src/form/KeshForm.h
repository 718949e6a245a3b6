// TKeshForm, the composition root: owns every engine component and the shared state; its
// member functions are the screen handlers and game rules, defined in their subsystem folders.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/KeshState.h"
#include "core/SoundIndex.h"
#include "core/StageServices.h"
#include "engine/AudioBackend.h"
#include "engine/Backend.h"
#include "engine/OmegaBitmapFont.h"
#include "engine/OmegaFader.h"
#include "engine/OmegaGUI.h"
#include "engine/OmegaImageList.h"
#include "engine/OmegaInput.h"
#include "engine/OmegaMultimedia.h"
#include "engine/OmegaScreen.h"
#include "engine/OmegaSound3D.h"
#include "engine/OmegaSprite.h"
#include "engine/OmegaTimer.h"
#include "engine/PadButtons.h"
#include "frontend/UserSettings.h"
#include "scores/HighScores.h"
#include "scores/OnlineFormats.h"
#include "world/StageGrid.h"

class TText;
class TScoreServer;

class TKeshForm : public TStageServices {
public:
  explicit TKeshForm(std::unique_ptr<TBackend> backend);
  ~TKeshForm() override;
  TKeshForm(const TKeshForm&) = delete;
  TKeshForm& operator=(const TKeshForm&) = delete;

  // ---- Engine components ----
  TOmegaScreen KeshScreen;
  TOmegaSprite Keshsprite;
  TOmegaTimer KeshTimer;
  TOmegaInput KeshInput;
  TOmegaFader KeshFader1, KeshFader2;
  TOmegaImageList Imagelistmenu, ImagelistDemo, ImageListFont, Imagelistwall, ImageListMan,
      Imagelistmonster, Imagelistkarten, Imagelistvorder, ImageListInterface;
  TOmegaBitmapFont KeshBMPfont, ScoreFont, KeshStageFont;

  // The shared state S and the random generator Random are the stage services' (core/StageServices.h).

  // ---- Core (src/core) ----
  // The frame dispatcher, KeshTimer's OnTimer: advances the frame counters and calls the handler
  // of GameState's row. An exception from a handler is logged and ends that tick only.
  void KeshTimerTimer();
  // Draw, collide, then free the dead: once per frame, after the world layers under the sprites.
  void SpriteStep();
  // Marks every sprite dead and frees them all; S.Player is left for the caller to clear.
  void KillAllSprites();

  // StartStage may mirror a stage only while this is set (the runner's --no-mirror clears it).
  bool AllowMirror = true;

  // Screen handlers, one per GameState row, each in its own file of its subsystem's folder.
  void MainMenuScreen();    //  0 frontend
  void RunGameScreen();     //  1 and 15 play
  void StageTallyScreen();  //  2 play
  void OverviewMapScreen(); //  3 demo
  void StageMapScreen();    //  4 demo
  void GameOverScreen();    //  5 play
  void HighScoreScreen();   //  6 scores
  void NameEntryScreen();   //  7 scores
  void CreditsScreen();     //  8 frontend
  void OptionsScreen();     //  9 frontend
  void MenuFadeScreen();    // 10 demo
  void StageCodeScreen();   // 11 frontend
  void DemoFadeScreen();    // 12 frontend
  void SendScoreScreen();   // 13 scores
  void BackFadeScreen();    // 14 frontend
  void OnlineListScreen();  // 16 scores
  void ExtrasScreen();      // 17 frontend
  void BestiaryScreen();    // 19 frontend
  void ItemGuideScreen();   // 20 frontend
  void StartMenuScreen();   // 21 frontend
  void PauseScreen();       // 22 play
  void QuitScreen();        // 23 play
  void SequenceScreen();    // 24 demo
  void IntroScreen();       // 25 demo
  void CompletionScreen();  // 27 frontend
  void KeysScreen();        // 28 frontend
  // Whether GameState value `state` has a screen handler.
  static bool HasScreen(std::uint8_t state);
  // Runs one step of a tick (a screen handler): an exception it raises is logged and ends only
  // that step, so the next tick runs again on whatever GameState then holds.
  void RunGuarded(const std::function<void()>& step);

  // ---- Front end (src/frontend) ----
  // Where the program runs, set by the program entry before StartForm. HomeFolder forces
  // ProgramFolder (configuration, error log, high scores), DataFolder the root of the game's
  // assets; left empty, FormCreate chooses both by the program folder rule (engine/ProgramFolder.h).
  // ConfigurationFile replaces ProgramFolder + "Keshvale.ini".
  std::string HomeFolder;
  std::string DataFolder;
  std::string ConfigurationFile;
  // Why ProgramFolder is the folder it is (portable, installed, forced); the error log names it.
  std::string ProgramFolderReason;
  // The command line's --fullscreen or --window, over the configuration's "Fullscreen".
  std::optional<bool> FullScreenOverride;
  // Where every logged error is also told, one line each (the game's standard error); none headless.
  std::ostream* ErrorEcho = nullptr;

  // The one place where a game asset path as the game names it ("grafix\imagelistmenu.oil",
  // "Level\Kesh_11.lab") becomes a file path under DataFolder.
  std::string AssetPath(std::string_view relative) const;
  // The "gamecontrollerdb.txt" files there are: beside the content, then the program folder's, whose
  // mappings win.
  std::vector<std::string> ControllerMappingFiles() const;
  // AssetPath of a file that start-up cannot do without: throws EMissingAsset when it is absent.
  std::string RequireAsset(std::string_view relative) const;

  // FormCreate, then FormShow. On failure the error is logged, one line naming it goes to err,
  // and the result is false: the caller ends the program with status 1.
  bool StartForm(std::ostream& err);
  void FormCreate();
  void FormShow();
  void FormClose();
  void LogException(const std::string& message);
  // The image lists' stream hook: descrambles a whole file in place.
  static void DescrambleImageList(std::vector<std::uint8_t>& stream);

  // Set by ButtonQuitClick; the program entry then calls FormClose and ends.
  bool CloseRequested = false;
  void ButtonQuitClick();
  // Minimises the window, with Restore as the restore event for its return.
  void ButtonMiniClick();
  void Restore();
  // The application's restore event: called when the window comes back from being minimised.
  std::function<void()> OnRestore;
  // The program entry's share of each pass of its loop: the window's events, then the restore
  // event if the window came back.
  void HandleWindowEvents();

  // ConfigurationFile, else ProgramFolder + "Keshvale.ini".
  std::string ConfigurationPath() const;
  void ReadConfiguration();
  // The settings as the configuration gave them at start-up.
  TUserSettings StartSettings = DefaultUserSettings();
  // The virtual-key code of each action of kKeyActions (frontend/UserSettings.h); the keyboard's
  // Assigns follow them through ApplyKeyBindings.
  std::array<std::int32_t, kKeyActions.size()> KeyBindings{};
  void ApplyKeyBindings();
  // The pad button of each action of kPadActions: in play the pad's Fire 1, Fire 2, Pause and Quit.
  std::array<TPadButton, kPadActions.size()> PadBindings = DefaultPadBindings();
  // The pad's held bits as play reads them: the directions, Fire 1 and Fire 2 from PadBindings.
  std::uint32_t PadPlayBits() const;
  // `saved` with what the game holds now: the options, the key and pad bindings and the window's place
  // (its full screen only once the player switched it).
  TUserSettings CurrentSettings(const TUserSettings& saved) const;
  // Whether the configuration is written back at all: the game does, the runner only when asked.
  bool KeepSettings = false;
  // Writes the settings that changed into the configuration, keeping every other line; a failure
  // is logged and told on screen. False when the file could not be written.
  bool SaveConfiguration();

  // A save that failed, told on screen once (until a save of that kind works again) for a few
  // seconds over whatever screen is shown (src/frontend/SaveNotice.cpp).
  enum class TSaveKind : std::size_t { HighScores, Settings };
  void TellSaveFailure(TSaveKind kind, const std::string& error);
  std::array<bool, 2> SaveFailureTold{};
  std::string SaveNotice;
  int SaveNoticeFrames = 0;
  static constexpr int SaveNoticeLength = 165; // three seconds
  void DrawSaveNotice();

  // Input mapping: menu tests read the newly pressed set of the joystick (JoystickMode), else of the
  // keyboard and the pad together: the pad drives every page whatever the input choice.
  bool MenuFirePressed() const;
  bool MenuUpPressed() const;
  bool MenuDownPressed() const;
  bool MenuLeftPressed() const;
  bool MenuRightPressed() const;
  void ButtonInputClick();
  // Every screen's poll of the input: both devices, and whether the pad is in use (PadUsed).
  void PollInput();
  bool PadLost = false; // at the last poll: the pad in use was pulled out
  // The pad's button went down at this poll.
  bool PadPressed(TPadButton button) const;
  // Quit and Pause in play: the keyboard's key or the pad's button bound to it (Back and Start unless
  // the player rebound them).
  bool QuitPressed() const;
  bool PausePressed() const;
  // The way out of a page: the pad's B or Back; BackPressed also the keyboard's Quit (Escape), on
  // the pages that Escape leaves.
  bool PadBackPressed() const;
  bool BackPressed() const;
  // Skipping the intro and its sequences: Back, or the pad's A or Start.
  bool SkipPressed() const;
  // Any key of the keyboard or button or direction of the pad went down.
  bool AnyKeyPressed() const;
  // Play stops for the pause screen without the Pause key: the pad in use was pulled out, or the
  // window lost the focus (PauseOnFocusLoss).
  bool PlayInterrupted() const;
  // Forgets what the keyboard and the pad hold, so a screen entered does not see the press that entered it.
  void ClearInput();

  // ---- Menu pages (src/frontend/MenuPages.cpp) ----
  // The engine GUI of every menu; the dispatcher hands it the platform's events once per tick.
  TOmegaGUI KeshGUI{&KeshScreen};
  TOmegaGUIList *MainMenuPage = nullptr, *OptionsPage = nullptr, *NameEntryPage = nullptr,
                *SendScorePage = nullptr, *SentScorePage = nullptr, *ScoreTablePage = nullptr,
                *OnlineListPage = nullptr, *ExtrasPage = nullptr, *BrowsePage = nullptr,
                *StartPage = nullptr, *StageCodePage = nullptr, *DrinkBarPage = nullptr,
                *ContinuePage = nullptr;
  std::array<TOmegaButton*, 5> MainMenuButtons{};
  std::array<TOmegaButton*, 6> OptionsButtons{};
  // Beside Back: the keys page. Built after all other pages, so their components keep their Ids.
  TOmegaButton* KeysButton = nullptr;
  TOmegaGUIList* KeysPage = nullptr;
  std::array<TOmegaButton*, kKeyActions.size()> KeyActionButtons{};
  std::array<TOmegaButton*, 2> KeysPageButtons{}; // back, defaults
  std::array<TOmegaBar*, 4> OptionBars{};
  TOmegaEdit *NameEdit = nullptr, *StatementEdit = nullptr;
  TOmegaButton* NameOkButton = nullptr;
  std::array<TOmegaButton*, 3> SendScoreButtons{};
  std::array<TOmegaButton*, 2> SentScoreButtons{};
  std::array<TOmegaButton*, 2> ScoreTableButtons{};
  std::array<TOmegaButton*, 4> OnlineListButtons{};
  std::array<TOmegaButton*, 4> ExtrasButtons{};
  std::array<TOmegaButton*, 3> BrowseButtons{};
  std::array<TOmegaButton*, 3> StartButtons{};
  std::array<TOmegaButton*, 6> CodeDigitButtons{}; // up row 1..3, down row 4..6
  std::array<TOmegaButton*, 2> CodeButtons{};
  TOmegaBar* DrinkBar = nullptr;
  TOmegaButton* ContinueButton = nullptr;

  // Builds all pages once at the end of start-up, hides them and activates the GUI.
  void BuildMenuPages();
  void HideAllPages();
  // HideAllPages, then the page (once built) alone is visible.
  void ShowPage(TOmegaGUIList* page);
  // Puts the cursor on the button (once built); the GUI focuses it at its next update.
  void FocusButton(const TGUIComponent* button);
  void DrawMenuCursor();
  // Every button's OnEnter: the "Blub" sound and the focus.
  void ButtonEnter(TGUIComponent& sender);

  // The menu frame's parts (src/frontend/MenuFrame.cpp).
  // Fire clicks the focused component; Down/Up move the focus through `buttons` with wrap. The pad's
  // B or Back click the page's way out, its last button; on the main menu, whose last ends the
  // program, they only focus it, for A to confirm.
  void MenuInput(const std::vector<TOmegaButton*>& buttons);
  // The focus one button on (forward) or back through `buttons` with wrap; nothing moves when
  // none of them has the focus.
  void StepFocus(const std::vector<TOmegaButton*>& buttons, bool forward, bool backward);
  void RunFocused();
  // The backdrop stage with its sprites, the side panel, then one sprite move.
  void DrawBackdropStage();
  // Viewport reset, scene begun and cleared, the backdrop stage drawn.
  void BeginMenuScene();
  // The scene ended, then one step of the backdrop camera.
  void FinishMenuScene();
  void DrawMenuTitle();
  // The frame and its shadow behind a 140 x 70 button. The frame has one pattern, so a pattern
  // beyond it draws the same shadow; the browse screens and the completion screen ask for 8.
  void DrawButtonFrame(const TGUIComponent& button, int shadowPattern = 0);
  static constexpr int ExtrasShadowPattern = 8;
  // Menu frame steps 4 to 9 for a page whose framed buttons are `buttons`.
  void DrawMenuFrame(TOmegaGUIList& page, const std::vector<TOmegaButton*>& buttons);

  // The drifting backdrop camera and the creatures along the screen edges (src/frontend/Backdrop.cpp).
  std::uint8_t DriftDirection = 0; // 0 up, 1 down, 2 right, 3 left, 4 choose anew
  void DriftBackdrop();
  void SpawnBackdropCreature(int edge);
  void CreateShowMonster(std::uint8_t kind, std::int32_t x, std::uint8_t mirror, std::uint8_t direction,
                         std::int32_t y);

  // Navigation between the menu pages and states (src/frontend/MenuNavigation.cpp).
  void ButtonStartMenuClick();
  void ButtonOptionsClick();
  void ButtonExtrasClick();
  void ButtonCodeClick();
  void ButtonStartClick();
  void ButtonBackClick();
  void ButtonprevClick();
  void ButtonnextClick();
  // The browse page of the bestiary and item guide: Back focused, first page, two edge creatures, camera at 0.
  void OpenBrowsePage();
  // Entries of the credits, bestiary and item guide (in their screens' files).
  void ButtonCreditsClick();
  void ButtonBestiariumClick();
  void Buttonhintsclick();

  // Shared by the credits, bestiary, item guide and completion, which stand before the torch wall
  // of DrawTileWall and DrawTorchWall (src/frontend/ExtrasScene.cpp).
  // Their timer counted down, and now and then a creature entering at a random edge.
  void CountDownWithCreatures();
  // Viewport reset, scene begun and cleared to black.
  void BeginBlackScene();
  // Bestiary and item guide: the timer, an edge creature now and then, BrowseAnim on every
  // animEvery-th frame, the input (Fire clicks, Left and Right move along BrowseButtons), then the
  // scene begun over the wall. False when the input has left the screen: the frame ends there.
  bool BeginBrowseScene(int animEvery, bool torches);
  // Their text column: left of the screen's middle at x 150, right of it at x 550.
  static float BrowseTextX(float pictureX);
  // Their frame's end: button frames, emblem, page, sprites, cursor; back to the menu once the timer is out.
  void FinishBrowseScene();
  // The main menu over a fresh backdrop stage, its first button focused, its music restarted.
  void LeaveToMainMenu();
  // The main menu's page alone, its first button focused, GameState 0; the music is the caller's.
  void EnterMainMenu();

  // Options and the stage code (src/frontend/OptionsScreen.cpp, StageCodeScreen.cpp).
  void ButtonDetailClick();
  void ButtonSoundClick();
  void ButtonMusicClick();
  void ButtonBrightnessClick();
  // The keys page (src/frontend/KeysScreen.cpp).
  void ButtonKeysClick();
  void ButtonDefaultKeysClick();
  // The action (index into kKeyActions) whose new key the page waits for, or -1.
  int RebindingAction = -1;
  // The keys held when the wait began or at its last frame: only a key that goes down counts.
  std::array<bool, 256> RebindingKeysHeld{};
  void BeginRebinding(int action);
  // The action's key := the virtual key; the action that had it before takes the action's old key.
  void BindKey(int action, std::int32_t virtualKey);
  // The same for the pad button of one of kPadActions.
  void BindPadButton(std::size_t padAction, TPadButton button);
  void EndRebinding();
  // The page's buttons in focus order: the eight actions, defaults, back.
  std::vector<TOmegaButton*> KeysPageOrder() const;
  void ButtonChangeCodeClick(TGUIComponent& sender);
  void ButtonUseCodeClick();
  // Three decimal digits; "000" whenever the stage-code page opens.
  std::string EnteredCode = "000";
  // The digit (0..2) that keys and the joystick turn, its arrows lit; the first when the page opens.
  int CodeColumn = 0;
  void SelectCodeColumn(int column);
  // The digit of `column` set, that column selected, ScreenTimer raised to 1000 if lower.
  void ChangeCodeDigit(int column, int digit);
  // The page's keys: digits typed, Up/Down turn, Left/Right select, Fire clicks, Escape backs out.
  void StageCodeInput();

  // ---- World (src/world) ----
  // The running stage's grids (column by column, read through TCellGrid's bounds-safe accessor).
  TCellGrid TileGrid, FrontGrid, VariantGrid;
  TDoorTable DoorTable{};
  int DoorCount = 0;
  int StartCellX = 0, StartCellY = 0;

  // Stage files: reads base path + ".lab", ".fro", ".dor" (asset paths), scans the
  // doors, mirrors when asked, places the objects and rolls the variants. Throws on a missing,
  // short or unreadable file and on a stage with more than 31 doors.
  void LoadStage(const std::string& basePath, bool mirror);
  void Spiegeln();
  void RollVariants();
  bool IsFree(int x, int y) const override;
  bool IsRope(int x, int y) const override;
  std::int32_t TileAt(int x, int y) const override { return TileGrid.At(x, y); }
  void SetTile(int x, int y, std::int32_t value) override { TileGrid.Set(x, y, value); }

  // Stage setup.
  void NewGame();
  void StartStage();
  void PlaceObjects();
  void RollRandomTable();
  void set_stagecolors();
  void LoadMenuBackdrop();
  // StartCellX/Y := the cell holding 91, scanning columns 0..MapMaxX, each from row 0 down. A stage
  // holds one; with several, a stage start takes the topmost of the rightmost column holding one,
  // the demo (lastOfScan) the last cell of the scan.
  // Throws when the stage holds no start cell: such a stage cannot be played.
  void FindStartCell(bool lastOfScan);
  // The fresh player of a stage start at StartCellX/Y, full energy and ammunition, Score := CarriedScore.
  TPlayer* CreateStagePlayer();

  // World drawing: the five layers at a camera, the whole world for menus and interludes, the HUD.
  void DrawBackgroundLayer(int scrollX, int scrollY);
  void DrawShadowLayer(int scrollX, int scrollY);
  void DrawMiddleLayer(int scrollX, int scrollY);
  void DrawTorchFlames(int scrollX, int scrollY);
  // The torch halos alone, for frames in which no sprite moves: a flame given off there would stand
  // still and pile up on the torch until the stage runs again (and fill the sprite list meanwhile).
  void DrawTorchHalos(int scrollX, int scrollY);
  void DrawFrontLayer(int scrollX, int scrollY);
  // The stage's layers in their one order at the camera: background, shadow and middle layers; the
  // player's picture and SpriteStep when asked; the torch flames, or only their halos in a frame in
  // which nothing moves; the front layer; the HUD with the given counts when asked.
  struct TStageLayers {
    bool player = false, sprites = true, flames = true, hud = true;
    int energy = 8, bullets = 14, posY = 0, rockets = 2;
  };
  void DrawStage(const TStageLayers& layers);
  // DrawStage with sprites and flames, without the player's picture.
  void DrawWorld(bool hud, int energy, int posY, int rockets, int bullets);
  void DrawHud(int energy, int bullets, int posY, int rockets);
  // v - (v x d) div 255: a colour channel v (0..255) darkened by the distance d (0..255).
  static int Darken(int v, int d);
  // The text with "0" in front until it has at least width characters.
  static std::string ZeroPad(const std::string& text, int width);

  // ---- Play (src/play) ----
  // The running stage: the frame around the game logic, the logic itself, and the exit.
  void GameFrame();
  void StageDone();
  // Where a map item is offered to a player lost in the stage this frame (world position), if anywhere.
  std::optional<std::pair<std::int32_t, std::int32_t>> HelpMapPlace() const;
  // Play input of this frame: the recorded demo input in GameState 15, else the joystick
  // (JoystickMode) or the keyboard and the pad together; GameFrame polls once per frame, these
  // only read.
  std::uint32_t PlayInput() const;
  bool UpHeld() const override;
  bool DownHeld() const override;
  bool LeftHeld() const override;
  bool RightHeld() const override;
  bool FireHeld() const override;
  bool Fire2Held() const override;
  bool NothingHeld() const override;
  // The player's tint, height and picture for this frame; nothing in GameState 5.
  void draw_player();
  // Cells that act: the prompt line of the player's cell, Up on doors, the exit and switches,
  // the journey between two doors, and what the cell under the player does.
  void ShowPrompt(int x, int y) override;
  const char* PromptFor(std::int32_t cell) const;
  void UpOnCell() override;
  TPlayerState* PlayerState() override;
  void TravelThroughDoor();
  void CellUnderPlayer();
  // Score digits and key slots over the HUD; the frozen stage behind pause and the quit question.
  void DrawScoreAndKeys(TColor slotColor, int slotBlend, bool slotAdditive);
  void DrawFrozenStage();
  // Ends play into game over (GameState 5) with the screen's timer start and, if asked, the death sound.
  void EnterGameOver(int timer, bool sound) override;
  void FillDrinkBar(int frames) override;
  static std::string StageTitle(int environment, int stageIndex);
  void DrawStageTitle(int environment, int stageIndex);
  // Which spoken sequence follows a completed environment: 1 after odd, 2 after even, 3 after the last.
  std::int32_t EndSequenceKind = 0;

  // ---- Creatures (src/creatures) ----
  // The factories (CreateMonster, CreateItem, CreateShot, SpawnParticle, SpawnHitBurst, the floating
  // texts, BlastBlock) are the stage services' (core/StageServices.h), defined in src/creatures.

  // ---- Demo (src/demo) ----
  // The recorded keyboard input of every demo frame; play reads it in GameState 15.
  std::array<std::uint32_t, 3001> DemoInput{};
  // Starts the spoken sequence of kind EndSequenceKind (GameState 24); callers set
  // EndSequenceKind and ResumeState (0 menu, 1 next stage, 27 completion) first.
  void StartSequence();
  // A random recorded stage of environments 0..6, stage indexes 0..3, unmirrored, into the stage
  // map with ResumeState 15; without its demo files (or stage) the game goes back to the main menu.
  // Given an environment and stage index (the recorder's check, tests), that stage's demo instead.
  void SetupDemo(int environment = -1, int stageIndex = -1);
  // The stage map (GameState 4) over the stage just loaded, with its music; `resume` (play or the
  // demo) follows it.
  void EnterStageMap(TGameState resume);
  // The fade from the menu (GameState 10), the sprites freed, into `resume`: a new stage, the score
  // table or the demo.
  void EnterMenuFade(TGameState resume);
  // The two demo files of StagePath: DemoInput as StagePath + "DemoPL.pla", RandomTable as
  // StagePath + "DemoMO.pla". Both throw on a missing, short or unwritable file.
  void LoadDemo();
  void SaveDemo();
  // Recording mode, step 8 of the game frame: the keyboard's InputState as DemoInput[DemoFrame]; once
  // DemoFrame reaches DemoLength the recording is saved and the main menu comes back.
  void RecordDemoFrame();
  // The world layers at ScrollX/ScrollY without the sprites (the torches glow but give off no flames),
  // then DrawHud: the still stage behind the fades, the stage map and the end of the tally.
  void DrawStillWorld(int energy, int bullets, int posY, int rockets);
  // One figure of the sequence: role 0 the adventurer, 1 the companion, at screen (x, y).
  void CreateDemoSprite(std::uint8_t role, float x, float y);
  // Shared by the sequence's two figures: their pictures and animation frames (0..7), all four
  // set by each picture change of the script.
  std::uint8_t ManPicture = 0, CompanionPicture = 0, ManFrame = 0, CompanionFrame = 0;
  // The sequence frame whose script step has run, so that the second figure does not repeat it.
  std::int32_t ScriptedFrame = -1;

  // ---- Scores (src/scores) ----
  // The local table, read once at start-up and written after every confirmed name entry.
  THighScoreTable HighScoreTable{};
  // The texts of the last confirmed name entry, cut to 20 and 32 characters, for the online upload.
  std::string EnteredName, EnteredStatement;
  // ProgramFolder + "Keshvale.HSC".
  std::string HighScorePath() const;
  // Start-up: no file leaves the table as it is; a short or unreadable one throws and leaves it
  // too (start-up logs the error and goes on).
  void LoadHighScores();
  // Creates or overwrites the file with the table; throws when it cannot be written.
  void SaveHighScores();
  // Inserts (s, name cut to 20, statement cut to 32) if s reaches the table, then saves the file
  // (also when nothing was inserted). The row it took, or -1.
  int InsertHighScore(std::int32_t s, const std::string& name, const std::string& statement);
  // The table screen opened at once: its page with Back focused, no sprites, camera at 0,
  // ScreenTimer 1000, GameState 6.
  void OpenScoreTable();
  // The score table (GameState 6) with no sprites, camera at 0, ScreenTimer 1000; the page is the caller's.
  void EnterScoreTable();
  // Name entry opened for `finalScore` over the torch wall: the sprites freed, two backdrop creatures,
  // ResumeState 6, GameState 7. Game over and the completion screen both lead here.
  void EnterNameEntry(std::int32_t finalScore);
  // The score lists' world map, title picture (23 the local table, 24 the online list) and column heads.
  void DrawScoreListHead(int titleImage);
  // The four drifting lines of one list row (place, name, score, statement) flying to line 0..19.
  void CreateScoreRow(int place, const HighScoreEntry& entry, int line);
  // FinalScore in ScoreFont at the top of the name-entry screen, centred on x 390 by its digits.
  void DrawFinalScore();
  // The credits' wall of tiles; with its two torches, their rising flames and flickering glows.
  void DrawTileWall();
  void DrawTorchWall();
  // Begins a frame of name entry or score sending: the torch wall, its creatures moved and drawn.
  void BeginTorchWallScene();
  // The server's answer after a send, or kNoConnection; empty when the send-score screen opens.
  std::string ServerMessage;
  // Click handlers of the score pages.
  void ButtonScoreClick();
  // Acts on the name-entry screen only: a focus left on the OK button cannot enter the row again.
  void ButtonEditClick();
  void ButtonSendClick();
  // The focus on send-page position 0..2 (send, score table, minimise) at once, the cursor on its
  // corner: inside while the send page is shown, which lights the button; just outside once the
  // answer's page is, where entering another button would take the focus.
  void FocusSendPosition(std::size_t position);
  void ButtonloadonlineClick();
  void ButtonreloadClick();
  // The online list (src/scores/Online*.cpp, SendScoreScreen.cpp, OnlineListScreen.cpp).
  TOnlineTable OnlineTable{};
  // A line under the online list when it could not be fetched or read; empty when all went well.
  std::string OnlineListMessage;
  // Made from the settings at the first request unless a test has set one.
  std::shared_ptr<TScoreServer> ScoreServer;
  // Whether there is a score server to ask (making it from the settings first): false without a
  // usable port, or in a web page served without one beside it.
  bool ScoreServerSet();
  // What a failed request tells the player: no connection, or no server set at all.
  const char* OnlineFailure();
  // The answer to GET target written whole to ProgramFolder + fileName (one of the two fixed
  // names); false on any failure.
  bool DownloadToFile(const std::string& target, const char* fileName);
  // ServerMessage := the joined lines of the answer file.
  void ReadServerMessage();
  // The list file into OnlineTable; a missing or unreadable file counts as Faulty.
  TListRead ReadOnlineList();

  // ---- Audio (src/audio) ----
  // The sound device the three lists play through; declared before them so it outlives them.
  // Start-up picks it (a headless screen gets the recorder) unless a test has set one already.
  std::unique_ptr<TAudioBackend> KeshAudio;
  TOmegaSound3D Keshsound;                                   // 49 sound effects, by index
  TOmegaMultimedia KeshMultimedia{TMediaOutput::Stream};     // 8 music tracks, one at a time
  TOmegaMultimedia KeshSpeech{TMediaOutput::Channel};        // 11 speech clips, beside the music
  // Start-up: audio paths, then every sound of the list; throws EMissingAsset for a missing file.
  void InitializeSound();
  // Start-up: music and speech; a list that cannot be opened sets MediaProblem, the other still opens.
  void InitializeMedia();
  // Sound effect `index` from the listener's own place at SoundVolume; lets "Error playing sound" through.
  void play_wav(TSoundIndex index) override;
  void PlaySoundAt(TSoundIndex index, float x, float y, float z, int volume) override;
  // The track of the current GameState and ResumeState; with restart every track stops first.
  void PlayMusic(bool restart);
  void StopMusic();
  void PlaySpeech(int index);
  void StopSpeech();
  // A creature's sound at world point (x, y), placed around the player; far or still playing: silent.
  void play_animalwav(std::uint8_t code, std::int32_t x, std::int32_t y) override;

  // ---- What sprites draw with ----
  TOmegaSprite& Sprites() override { return Keshsprite; }
  TOmegaImageList& MonsterImages() override { return Imagelistmonster; }
  TOmegaScreen& Screen() override { return KeshScreen; }
  TOmegaImageList& WallImages() override { return Imagelistwall; }
  TOmegaImageList& InterfaceImages() override { return ImageListInterface; }
  TOmegaBitmapFont& TextFont() override { return KeshBMPfont; }
};
