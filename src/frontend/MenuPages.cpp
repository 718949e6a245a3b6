// The GUI pages of the front end, built once at start-up, and the operations every menu shares.
#include "audio/AudioFiles.h"
#include "form/KeshForm.h"

namespace {
using TClick = void (TKeshForm::*)();

// One button as table data: its corner, its index in Imagelistmenu and its handler. The handler is
// a member pointer, bound to the form only when BuildMenuPages makes the button, so the tables can
// be constexpr.
struct TButtonRow {
  int left, top, image;
  TClick click;
};

// The common look: the same face in every state, dimmed until the cursor is on it.
void SetButtonLook(TGUIComponent& c, int image) {
  c.Width = 140;
  c.Height = 70;
  for (TGUIStateImage& s : c.States) s = {image, 0, clWhite};
  // Has to follow the loop, which has just given this state full white like the others.
  c.States[gsNormal].color = OmegaColor(255, 255, 255, 70);
}

// A face for the normal and the under-the-cursor state only; pressing shows the normal look.
void SetTwoStateLook(TGUIComponent& c, int image) {
  SetButtonLook(c, image);
  // Has to follow SetButtonLook, which fills these two states as well.
  c.States[gsPressed] = c.States[gsLatched] = TGUIStateImage{};
}

// Only the place and the maximum differ between bars; each counts from 0, so Position takes a
// setting's value unscaled.
void SetBarLook(TOmegaBar& bar, int left, int top, int maximum) {
  bar.Left = left;
  bar.Top = top;
  bar.Width = 140;
  bar.Height = 40;
  bar.Min = 0;
  bar.Max = maximum;
  bar.States[gsNormal] = {14, 1, OmegaColor(255, 255, 255, 100)};
  bar.States[gsLatched] = {14, 0, OmegaColor(255, 255, 255, 100)};
  bar.TextColor = OmegaColor(255, 255, 255, 155);
}

void SetEditLook(TOmegaEdit& edit, int top, std::size_t maxLength) {
  edit.Left = 180;
  edit.Top = top;
  edit.Width = 440;
  edit.Height = 100;
  edit.States[gsNormal] = {31, 0, clWhite};
  edit.States[gsHover] = {31, 1, clWhite};
  edit.MaxLength = maxLength;
  // KeshBMPfont is bound to capitals, digits and a few signs; it has no cells for small letters.
  edit.UpperCase = true;
  edit.TextColor = OmegaColor(255, 255, 55, 205);
  edit.FontScaleX = 1;
  edit.FontScaleY = 1.5f;
}

// A row's place in its table is the button's index in the form's array. Row 0 here is the one
// EnterMainMenu focuses, so reordering rows also moves the first focus.
constexpr TButtonRow kMainMenu[] = {
    {230, 120, 2, &TKeshForm::ButtonStartMenuClick}, {230, 200, 3, &TKeshForm::ButtonOptionsClick},
    {230, 280, 4, &TKeshForm::ButtonScoreClick},     {230, 360, 26, &TKeshForm::ButtonExtrasClick},
    {230, 440, 6, &TKeshForm::ButtonQuitClick}};
// Same order as the enum in OptionsScreen.cpp, which picks buttons by these indices. The first
// four rows also stand beside the four bars, in the order of OptionBars.
constexpr TButtonRow kOptions[] = {
    {230, 100, 9, &TKeshForm::ButtonDetailClick},      {230, 180, 10, &TKeshForm::ButtonSoundClick},
    {230, 260, 11, &TKeshForm::ButtonMusicClick},      {230, 340, 34, &TKeshForm::ButtonBrightnessClick},
    {230, 420, 33, &TKeshForm::ButtonInputClick},      {230, 500, 12, &TKeshForm::ButtonBackClick}};
constexpr TButtonRow kSendScore[] = {{330, 270, 16, &TKeshForm::ButtonSendClick},
                                     {330, 350, 17, &TKeshForm::ButtonScoreClick},
                                     {330, 430, 18, &TKeshForm::ButtonMiniClick}};
constexpr TButtonRow kSentScore[] = {{330, 270, 4, &TKeshForm::ButtonScoreClick},
                                     {330, 350, 18, &TKeshForm::ButtonMiniClick}};
constexpr TButtonRow kScoreTable[] = {{190, 500, 12, &TKeshForm::ButtonBackClick},
                                      {480, 500, 19, &TKeshForm::ButtonloadonlineClick}};
constexpr TButtonRow kOnlineList[] = {
    {20, 500, 12, &TKeshForm::ButtonBackClick}, {200, 500, 21, &TKeshForm::ButtonprevClick},
    {380, 500, 20, &TKeshForm::ButtonnextClick}, {560, 500, 22, &TKeshForm::ButtonreloadClick}};
constexpr TButtonRow kExtras[] = {
    {230, 200, 27, &TKeshForm::ButtonBestiariumClick}, {230, 280, 5, &TKeshForm::ButtonCreditsClick},
    {230, 360, 15, &TKeshForm::Buttonhintsclick},      {230, 440, 12, &TKeshForm::ButtonBackClick}};
// OpenBrowsePage focuses index 1, so Back has to stay in the middle.
constexpr TButtonRow kBrowse[] = {{50, 500, 21, &TKeshForm::ButtonprevClick},
                                  {250, 500, 12, &TKeshForm::ButtonBackClick},
                                  {450, 500, 20, &TKeshForm::ButtonnextClick}};
constexpr TButtonRow kStart[] = {{230, 120, 30, &TKeshForm::ButtonStartClick},
                                 {230, 200, 25, &TKeshForm::ButtonCodeClick},
                                 {230, 280, 12, &TKeshForm::ButtonBackClick}};
// ButtonCodeClick focuses row 0, so Fire on a fresh code page tries the code rather than leaving.
constexpr TButtonRow kCode[] = {{230, 280, 2, &TKeshForm::ButtonUseCodeClick},
                                {230, 360, 12, &TKeshForm::ButtonBackClick}};
constexpr TButtonRow kKeysPage[] = {{230, 500, 12, &TKeshForm::ButtonBackClick},
                                    {230, 420, 47, &TKeshForm::ButtonDefaultKeysClick}};
} // namespace

// Runs from FormShow after the image lists are loaded and the fonts bound. The form keeps plain
// pointers to the pages and components made here, and the screens use them without a null check,
// so this has to come before the first menu frame.
void TKeshForm::BuildMenuPages() {
  KeshGUI.Images = &Imagelistmenu;
  KeshGUI.Font = &KeshBMPfont;

  auto button = [this](TOmegaGUIList& page, const TButtonRow& row, bool twoStates) {
    TOmegaButton& b = KeshGUI.Add<TOmegaButton>(page);
    if (twoStates)
      SetTwoStateLook(b, row.image);
    else
      SetButtonLook(b, row.image);
    b.Left = row.left;
    b.Top = row.top;
    // The handler is captured by value because some rows are temporaries, such as the one for
    // NameOkButton; a reference to the row would dangle by the time of the click.
    b.OnClick = [this, click = row.click](TGUIComponent&) { (this->*click)(); };
    b.OnEnter = [this](TGUIComponent& sender) { ButtonEnter(sender); };
    return &b;
  };
  // Counts by the form's array, not by the table: a table with fewer rows than the array would be
  // read past its end, and extra rows would make no button.
  auto buttons = [&](TOmegaGUIList& page, const auto& rows, auto& into, bool twoStates = false) {
    for (std::size_t i = 0; i < into.size(); ++i) into[i] = button(page, rows[i], twoStates);
  };

  MainMenuPage = &KeshGUI.AddPage();
  buttons(*MainMenuPage, kMainMenu, MainMenuButtons);

  OptionsPage = &KeshGUI.AddPage();
  buttons(*OptionsPage, kOptions, OptionsButtons);
  for (std::size_t i = 0; i < OptionBars.size(); ++i) {
    OptionBars[i] = &KeshGUI.Add<TOmegaBar>(*OptionsPage);
    // Bar i sits 20 below the top of button i: i = 0 gives 120 beside 100, i = 3 gives 360 beside
    // 340. The first bar shows the detail level 0..2, the others values of 0..100.
    SetBarLook(*OptionBars[i], 400, 120 + 80 * static_cast<int>(i), i == 0 ? 2 : 100);
  }

  NameEntryPage = &KeshGUI.AddPage();
  NameEdit = &KeshGUI.Add<TOmegaEdit>(*NameEntryPage);
  SetEditLook(*NameEdit, 150, 20);
  StatementEdit = &KeshGUI.Add<TOmegaEdit>(*NameEntryPage);
  SetEditLook(*StatementEdit, 330, 32);
  NameOkButton = button(*NameEntryPage, {330, 480, 13, &TKeshForm::ButtonEditClick}, true);
  // Takes off the handler that button() set, so the cursor reaching this button neither plays
  // sndBlub nor sets FocusIndex through ButtonEnter.
  NameOkButton->OnEnter = nullptr;

  SendScorePage = &KeshGUI.AddPage();
  buttons(*SendScorePage, kSendScore, SendScoreButtons, true);
  SentScorePage = &KeshGUI.AddPage();
  buttons(*SentScorePage, kSentScore, SentScoreButtons, true);
  ScoreTablePage = &KeshGUI.AddPage();
  buttons(*ScoreTablePage, kScoreTable, ScoreTableButtons);
  OnlineListPage = &KeshGUI.AddPage();
  buttons(*OnlineListPage, kOnlineList, OnlineListButtons);
  ExtrasPage = &KeshGUI.AddPage();
  buttons(*ExtrasPage, kExtras, ExtrasButtons);
  BrowsePage = &KeshGUI.AddPage();
  buttons(*BrowsePage, kBrowse, BrowseButtons);
  StartPage = &KeshGUI.AddPage();
  buttons(*StartPage, kStart, StartButtons);

  StageCodePage = &KeshGUI.AddPage();
  // Indices 0..2 are the up arrows and 3..5 the down arrows of the same columns; index 4 is column
  // 1, at 270, 230. ButtonChangeCodeClick and StageCodeInput rely on this layout, the latter
  // taking column + 3 for down.
  for (std::size_t i = 0; i < CodeDigitButtons.size(); ++i) {
    TOmegaButton& b = KeshGUI.Add<TOmegaButton>(*StageCodePage);
    b.Left = 210 + 60 * static_cast<int>(i % 3);
    b.Top = i < 3 ? 130 : 230;
    b.Width = 60;
    b.Height = 40;
    b.MirrorY = i < 3; // the up arrows are the down arrows turned over
    // Latched: the arrows of the digit that keys and the joystick turn, lit as under the cursor.
    b.States = {TGUIStateImage{32, 0, OmegaColor(255, 255, 255, 150)}, TGUIStateImage{32, 1, clWhite},
                TGUIStateImage{32, 1, clWhite}, TGUIStateImage{32, 1, clWhite}};
    // Passes the sender on, since the shared handler finds the digit and the direction by looking
    // the button up in CodeDigitButtons.
    b.OnClick = [this](TGUIComponent& sender) { ButtonChangeCodeClick(sender); };
    b.OnEnter = [this](TGUIComponent& sender) { ButtonEnter(sender); };
    CodeDigitButtons[i] = &b;
  }
  buttons(*StageCodePage, kCode, CodeButtons);

  DrinkBarPage = &KeshGUI.AddPage();
  DrinkBar = &KeshGUI.Add<TOmegaBar>(*DrinkBarPage);
  SetBarLook(*DrinkBar, 230, 150, 100);
  DrinkBar->Position = 100;

  ContinuePage = &KeshGUI.AddPage();
  ContinueButton = button(*ContinuePage, {330, 480, 13, &TKeshForm::ButtonBackClick}, true);
  ContinueButton->OnEnter = nullptr;

  // The keys page and its way in come last, so that every other component keeps its Id.
  KeysButton = button(*OptionsPage, {400, 500, 39, &TKeshForm::ButtonKeysClick}, false);
  KeysPage = &KeshGUI.AddPage();
  for (std::size_t i = 0; i < KeyActionButtons.size(); ++i) {
    // Two columns of four: the moves on the left, fire, pause and quit on the right.
    const int column = static_cast<int>(i / 4), row = static_cast<int>(i % 4);
    // Eight actions fill the grid column by column: i = 5 is column 1, row 1, at 310, 180. The
    // null handler must not be called, so OnClick is replaced straight away.
    TOmegaButton* b = button(*KeysPage, {20 + 290 * column, 100 + 80 * row, kKeyActions[i].face, nullptr}, false);
    // Takes i by value, as the loop variable is gone when the click comes.
    b->OnClick = [this, i](TGUIComponent&) { BeginRebinding(static_cast<int>(i)); };
    KeyActionButtons[i] = b;
  }
  buttons(*KeysPage, kKeysPage, KeysPageButtons);

  // Nothing is shown until a screen asks for its page through ShowPage.
  HideAllPages();
  KeshGUI.Activate();
}

void TKeshForm::HideAllPages() {
  for (const auto& page : KeshGUI.Pages()) page->Visible = false;
}

// Hides the rest first, so at most one page is visible at a time. A null page leaves none.
void TKeshForm::ShowPage(TOmegaGUIList* page) {
  HideAllPages();
  if (page != nullptr) page->Visible = true;
}

// A null button leaves the cursor where it is. For the first main menu button, at 230, 120 and 140
// by 70, the cursor goes to 335, 145 in full screen and to 350, 155 in a window.
void TKeshForm::FocusButton(const TGUIComponent* button) {
  if (button == nullptr) return;
  // Full screen the cursor lands right of the face's middle; in a window, 20 pixels inside its right edge.
  // The mode is the window's now, not the one the game started in (Alt+Enter and F11 switch it).
  if (KeshScreen.Backend().FullScreen())
    KeshGUI.MoveCursor(button->Left + 105, button->Top + 25);
  else
    KeshGUI.MoveCursor(button->Left + button->Width - 20, button->Top + button->Height / 2);
}

// The screens call this after drawing their page, or the buttons would cover the cursor.
void TKeshForm::DrawMenuCursor() {
  const TMouseReading m = KeshGUI.Mouse();
  Imagelistmenu.Item(0).Draw(static_cast<float>(m.x), static_cast<float>(m.y), 0, bmNormal, false, clWhite);
}

// Mouse and keys share FocusIndex, so Fire acts on the button the cursor last entered until the
// focus moves again.
void TKeshForm::ButtonEnter(TGUIComponent& sender) {
  play_wav(sndBlub);
  KeshGUI.FocusIndex = sender.Id();
}
