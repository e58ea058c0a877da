#pragma once

// The calculator window's controls as one run in a freshly opened window needs them, for the
// command line and the library: the texts typed in are the caller's own, held for the run; a
// number the run writes is kept as its digits, and its text is made only when something reads
// it (the results at the end, not the figures the display step writes over).

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "calc/numeric_text.h"
#include "form/controls.h"
#include "form/opening_texts.h"
#include "form/run_controls.h"

namespace form {

class RowControls {
  public:
    explicit RowControls(const calc::NumberFormat& format);

    // Back to the texts the window opens with, Vacuum selected.
    void Reopen();
    // The text typed into a control; it must stay as it is until the run's results are read.
    void Type(Control c, std::string_view text);
    // The same controls through the seam the commands take (captions set by a mode switch).
    Controls& Typing() { return typing_; }

    // The text the control shows.
    std::string_view View(Control c) const;

    // As the calculation's steps see them (form/calculation.h).
    std::string_view Text(Control c) const { return View(c); }
    DensityBasis Basis() const { return basis; }
    double Number(Control c) {
        return memo_.Number(c, [&] { return View(c); });
    }
    calc::Digits15 Digits(Control c) {
        return memo_.Digits(c, [&] { return View(c); });
    }
    void Write(Control c, std::string_view text);
    void WriteNumber(Control c, double x);
    void WriteFixed(Control c, int decimals);
    void Copy(Control to, Control from);

    DensityBasis basis = DensityBasis::Vacuum;

  private:
    class Seam final : public Controls {
      public:
        explicit Seam(RowControls& row) : row_(row) {}
        std::string Text(Control c) const override { return std::string(row_.View(c)); }
        void SetText(Control c, std::string_view text) override { row_.Write(c, text); }
        DensityBasis Basis() const override { return row_.basis; }

      private:
        RowControls& row_;
    };
    static std::size_t At(Control c) { return static_cast<std::size_t>(c); }

    const calc::NumberFormat& format_;
    NumberMemo memo_;
    Seam typing_{*this};
    std::shared_ptr<const OpeningTexts> openingTexts_;  // held while the views below are
    // Each control's text: the opening one (openingTexts_),
    // the caller's, or one of the run's own below. A number written has its text made from
    // its digits at the first look.
    std::array<std::string_view, kTextControlCount> openingViews_{};
    NumberMemo::Numbers openingNumbers_{};  // of the opening texts that read as numbers
    mutable std::array<std::string_view, kTextControlCount> text_{};
    mutable std::array<std::string, kTextControlCount> own_{};
    mutable std::array<bool, kTextControlCount> pending_{};
};

}  // namespace form
