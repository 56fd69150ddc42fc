/*
 * Starting a game sets the clock to 15:00 and writes the lowest-stake amounts into the pay table.
 * It darkens and hides that table, hides the cards, fills the wallet from kWallet and zeroes
 * credits, winnings and stake. It then shows the coin buttons and money labels. A new game clears
 * any pause.
 */
#include "reference/frmvl.h"
#include "rules/numbertext.h"
#include "rules/pay_table.h"
#include "rules/stakes.h"

namespace vilkara {

void frmvl::menudeal_Click() {
    enable(Timer13);
    minutes = 15;
    seconds = 0;
    resumeplay = 0;
    // A new game starts running even when chosen during a pause; otherwise "Paused!" would stay
    // on a running game and the next Pause would resume instead of pausing.
    paused = 0;
    Lblpause.visible = false;
    lblmin.caption = numbertext(minutes);
    lblsek.caption = numbertext(seconds);
    // The optional is dereferenced without a check, so a caption row must exist for the lowest
    // stake. Its eight entries fill the eight amount labels.
    const PayCaptions designRow = *payCaptions(kLowestStake);
    for (int r = 0; r < 8; ++r) control(kPayAmounts[r]).caption = designRow[r];
    lblmin.visible = true;
    lblkaksoispiste.visible = true;
    lblsek.visible = true;
    nollaus();
    piilota();
    menustop.enabled = true;
    menupause.enabled = true;

    // Unlike the end of a game, the coin buttons are left enabled.
    clearPlay(true);

    wallet = kWallet;
    winnings = Currency{};
    credits = Currency{};
    bet = Currency{};

    for (const ControlId c : kCoinButtons) control(c).visible = true;
    Line1.visible = Line2.visible = Line3.visible = true;
    lbleuros.visible = lblwon.visible = lblcredits.visible = lblante.visible = true;
    lblrahaa.caption = numbertext(wallet);
    lblvoitot.caption = numbertext(winnings);
    lblpelit.caption = numbertext(credits);
    lblpanos.caption = numbertext(bet);
    lblrahaa.visible = lblvoitot.visible = lblpelit.visible = lblpanos.visible = true;
}

// The rows go black but keep their visibility; piilota is what hides them.
void frmvl::nollaus() {
    for (const ControlId l : kPayTable) control(l).back = Rgb{0, 0, 0};
    for (const ControlId c : kCardPictures) control(c).visible = false;
}

void frmvl::piilota() {
    for (const ControlId l : kPayTable) control(l).visible = false;
}

}  // namespace vilkara
