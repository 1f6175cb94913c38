#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "gravacaopainel.h"
#include "matrixpicture.h"
#include "simulationtimeline.h"

class QPainter;
class TFlexLed;

// The departure time a picture shows in a departure-time field.
inline constexpr const char* kSampleDepartureTime = "08:45";

struct SignPictureOptions {
    int ledSize = 7;
    // Smoothed captions suit a still picture; an animation wants every pixel
    // in one of a few exact colours.
    bool smoothText = true;
    // The caption over a panel number's matrix; by default the editor's own
    // ("Frontal (Endereço:1)") in the current language.
    std::function<QString(int panelNumber)> caption;
};

// Every panel of one number drawn as the designer's editor shows it: each
// matrix under its caption, stacked in position order, 10 pixels from the
// left, one pixel apart, the LEDs round on black. It shows one slot on every
// panel, or any moment of the simulation.
class SignPicture final {
  public:
    // The panels in position order, as the destination table holds them.
    SignPicture(std::vector<store::PainelGravado> panels, SignPictureOptions options);
    ~SignPicture();
    SignPicture(const SignPicture&) = delete;
    SignPicture& operator=(const SignPicture&) = delete;

    QSize Size() const noexcept { return mSize; }
    std::size_t PanelCount() const noexcept { return mPanels.size(); }
    // Where a panel's LEDs lie in the picture.
    QRect MatrixArea(std::size_t panel) const;
    int CaptionHeight() const noexcept { return mCaptionHeight; }

    // The whole picture with every panel showing `slot` from its first column.
    QImage Draw(int slot);
    // The simulation at `ms` since its start, drawn over `frame`, which holds
    // the picture of an earlier moment (or of Draw): only the panels change.
    void DrawMoment(QImage& frame, const simulation::SimulationTimeline& timeline, int ms);

    // What the simulator's clock needs of each panel.
    std::vector<simulation::PanelTimes> Times();
    // The index of the first panel with this panel number, or the first.
    std::size_t IndexOfPanel(int panelNumber) const noexcept;

    // The matrix of a panel showing a slot, loaded as the designer loads it.
    TFlexLed& Matrix(std::size_t panel, int slot);

    static QColor Backdrop(); // the editor's sky-blue scroll box

  private:
    struct Panel;
    void PaintPanel(QPainter& painter, std::size_t index, int slot, int viewColumn);

    std::vector<std::unique_ptr<Panel>> mPanels;
    SignPictureOptions mOptions;
    QSize mSize;
    int mCaptionHeight = 0;
};
