/*
 * Shows a window-modal progress dialog once a save outlasts a delay, and lets painting run between
 * reports.
 */
#include "saveprogress.h"

#include <QApplication>
#include <QProgressDialog>
#include <algorithm>
#include <climits>

#include "qtext.h"

SaveProgress::SaveProgress(QWidget* window, int showAfterMs)
    : mWindow(window), mShowAfterMs(showAfterMs)
{
    mClock.start();
}

SaveProgress::~SaveProgress()
{
    // QPointer gives null if the dialog was already deleted with its window, so it is never
    // deleted twice.
    delete mDialog.data();
}

void SaveProgress::Report(std::size_t done, std::size_t total)
{
    // Reports before the delay are dropped.
    if (mClock.elapsed() < mShowAfterMs) {
        return;
    }
    // QProgressDialog takes int, so totals above INT_MAX are clamped.
    const int maximum = static_cast<int>(std::min<std::size_t>(total, INT_MAX));
    if (!mDialog) {
        mDialog = new QProgressDialog(KeyText("SALVANDO_PROJETO_PRINCIPAL"), QString(), 0, maximum,
                                      mWindow);
        mDialog->setObjectName(QStringLiteral("Dlg_Salvando"));
        mDialog->setWindowModality(Qt::WindowModal);
        mDialog->setMinimumDuration(0);
        // Reaching the maximum neither hides nor resets the dialog; it stays until this object is
        // destroyed.
        mDialog->setAutoClose(false);
        mDialog->setAutoReset(false);
        mDialog->show();
        mShown = true;
    }
    mMaximum = maximum;
    mDialog->setMaximum(maximum);
    mDialog->setValue(static_cast<int>(std::min<std::size_t>(done, INT_MAX)));
    // Painting and timers run; a click or key waits for the save's end.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
