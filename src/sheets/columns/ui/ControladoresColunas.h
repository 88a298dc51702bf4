#pragma once
// The four line-and-column sheet controllers the sheet dispatcher creates by type code:
// I_FichaGenUmaColuna (6), I_FichaGenDuasColunas (8), I_FichaGenTresColunas (9) and
// I_FichaGenUmaColCombo (18). Each finds its sheet, shows the sheet's window as a maximised
// child of the main window (a window of its own when there is none), and answers the form
// through ControladorColunas. Closing commits an edit in progress and unloads the window; the
// dispatcher saves the statement first for the two- and three-column sheets (its table says so).
//
// registrarControladoresColunas() registers the four creators; the executable calls it at start.

#include <QPointer>

#include "sheets/columns/ControladorColunas.h"

class QMdiSubWindow;

namespace zezav {

class FrmGradeColunas;
class VUZ;

class ControladorGradeQt : public ControladorColunas {
public:
    ControladorGradeQt(VarianteGrade variante, VUZ& vuz);
    ~ControladorGradeQt() override;

    // False (the sheet left closed, the failure traced) when the sheet is not in the profile or
    // its window cannot be made.
    bool Abrir() override;
    void fechar() override;
    bool confirmarEdicao() override;
    // The sheet's window while it is open.
    FrmGradeColunas* formulario() const;

private:
    void descarregar();

    VUZ& mVUZ;
    QPointer<FrmGradeColunas> mFormulario;
    QPointer<QMdiSubWindow> mJanela;
};

class I_FichaGenUmaColuna : public ControladorGradeQt {
public:
    explicit I_FichaGenUmaColuna(VUZ& vuz) : ControladorGradeQt(VarianteGrade::UmaColuna, vuz) {}
};

class I_FichaGenDuasColunas : public ControladorGradeQt {
public:
    explicit I_FichaGenDuasColunas(VUZ& vuz) : ControladorGradeQt(VarianteGrade::DuasColunas, vuz) {}
};

class I_FichaGenTresColunas : public ControladorGradeQt {
public:
    explicit I_FichaGenTresColunas(VUZ& vuz) : ControladorGradeQt(VarianteGrade::TresColunas, vuz) {}
};

class I_FichaGenUmaColCombo : public ControladorGradeQt {
public:
    explicit I_FichaGenUmaColCombo(VUZ& vuz) : ControladorGradeQt(VarianteGrade::UmaColunaCombo, vuz) {}
};

// Registers the four controllers with the sheet dispatcher (type codes 6, 8, 9 and 18).
void registrarControladoresColunas();

}  // namespace zezav
