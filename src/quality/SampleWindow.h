#pragma once

#include "quality/SampleGrid.h"
#include "quality/model/ControlReport.h"
#include "shell/DataWindow.h"

namespace tremio::quality {

/// What the three data windows share. The problem is the first `Nmuestras` rows of the table, shown or not; the chart
/// windows read it from here and remove from it the samples that are out of control.
class SampleWindow : public DataWindow {
public:
    /// Meaningful once the fields have passed their checks.
    virtual ControlProblem problem(ChartKind kind) const;
    TypedTexts typedTexts() const;

    /// `positions` ascend. Only the columns that this kind of chart reads move; the same rows stay shown.
    void removeSamples(ChartKind kind, const std::vector<int>& positions);

protected:
    static constexpr double kLargestValue = 99999;
    static constexpr double kLargestSize = 9999;

    // The messages of both the attributes and the defects.
    static constexpr char kNotANumber[] = "Todas las casillas deben contener una valor numérico";
    static constexpr char kSizeNotANumber[] = "Todas las casillas deben tener un valor numérico";
    static constexpr char kCountOutOfRange[] = "El número de muestras debe estar comprendido entre 1 y 45";
    static constexpr char kDefectsOutOfRange[] =
        "El número de defectos en cada muestra debe estar comprendido entre 0 y 99999";

    SampleWindow(Navigator& navigator, const Frame& frame, const SampleGrid::ColumnNames& first,
                 const SampleGrid::ColumnNames& second);

    /// The box of the size that all the samples have in common.
    virtual const TextBox* sizeBox() const = 0;
    virtual void Rediseñar_Click() = 0;

    /// The title and the cards of settings at the left; the legends, which take turns, and the table at the right.
    void setForm(const Items& settings, const Labels& legends, QLayout* table);

    /// `Nmuestras` under its caption, with `Rediseñar` beside it.
    Item countField(const QString& caption, const QString& tip);

    /// The whole part of the number that `Nmuestras` begins with, kept within the table.
    int rowsInUse() const;
    bool countInRange() const;

    TextBox* const Titulo1 = makeTitleBox("Titulo1", "Problema1");
    TextBox* const Nmuestras = new TextBox(this, "Nmuestras");
    Button* const Rediseñar = new Button(this, "Rediseñar", "Rediseñar", [this] { Rediseñar_Click(); });
    const SampleGrid samples;
};

}  // namespace tremio::quality
