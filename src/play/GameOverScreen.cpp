// Game over (GameState 5): the stage lives on behind the dead player, the stage code is shown, the screen
// fades to black and name entry follows; after demo playback it turns straight back to the menu.
#include "form/KeshForm.h"
#include "play/Player.h"

void TKeshForm::EnterGameOver(int timer, bool sound) {
  S.ScreenTimer = timer;
  if (sound) play_wav(sndDead);
  KeshFader1.Reset();
  S.PreviousState = S.GameState;
  S.Player->ActionTimer = 0;
  S.Player->StunTimer = 0;
  S.GameState = gsGameOver;
  if (sound) PlayMusic(true);
}

void TKeshForm::GameOverScreen() {
  if (S.PreviousState == gsDemo) {
    KeshFader1.Reset();
    KeshFader2.Reset();
    S.ScreenTimer = 250;
    ShowPage(MainMenuPage);
    FocusButton(MainMenuButtons[0]);
    if (S.Player) S.Player->Dead();
    S.Player = nullptr;
    KillAllSprites();
    S.GameState = gsDemoFade;
    S.ResumeState = gsMenu;
    return;
  }
  if (!S.Player) return;
  TPlayer& p = *S.Player;

  KeshScreen.ResetViewport();
  KeshScreen.BeginScene();
  KeshScreen.Clear(OmegaColor(0, 0, 0, 0));
  --S.ScreenTimer;

  p.Collisioned = false; // nothing can hit the player any more
  p.HurtTimer = 10;
  p.Action = TPlayer::acStand;

  DrawWorld(true, 0, 0, p.Rockets, p.Bullets);
  Keshsprite.Move(1.0f);
  draw_player();

  Imagelistmenu.Item(1).DrawEx(140, 350, 0, bmNormal, false, clWhite, 1, 1, 0);
  KeshBMPfont.TextOutEx(120, 420, bmAlphaAdd, "STAGECODE: " + S.StageCode, OmegaColor(255, 255, 55, 255), 2, 2);
  if (S.ScreenTimer < 255) KeshFader1.Draw();

  if (S.ScreenTimer == 0) EnterNameEntry(p.Score); // the score is taken before the player is freed
  KeshScreen.EndScene();
}
