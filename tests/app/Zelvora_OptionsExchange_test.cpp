#include "ZelvoraTestTools.h"

#include <CmdApplyOption.h>
#include <UnitsTools.h>
#include <ZelImportExport.h>

#include <Interface_Static.hxx>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>

// The exchange rows reach the item: a new display unit re-formats lengths.
TEST(ZelvoraOptionsExchange, UnitRowsReformatLengths)
{
  AppTestTools::ensureApp();
  ZelImportExport::InitStatic();
  const std::string aSavedSystem = Interface_Static::CVal("xstep.quorvane.unit");
  const std::string aSavedDisplay = Interface_Static::CVal("xstep.gui.unit");
  UnitsTools::SetStaticOptionUnits("xstep.quorvane.unit", LengthUnit_MM);
  UnitsTools::SetStaticOptionUnits("xstep.gui.unit", LengthUnit_UNDEFINED);
  {
    ZelvoraTest::Item anItem;
    QSignalSpy aSpy(&anItem, &Zelvora::formatLengthUnitChanged);
    const struct
    {
      const char* Name;
      const char* Id;
      int Index;
      int Signals;
      const char* Length;
    } THE_CASES[] = {
      {"display in metres", "xstep.gui.unit", 5, 1, "1.23457 m"},
      {"system unit changes without a signal", "xstep.quorvane.unit", 9, 0, "12.3457 m"},
      {"display back to the system unit", "xstep.gui.unit", 2, 1, "1234.57 cm"},
    };
    for (const auto& aCase : THE_CASES)
    {
      SCOPED_TRACE(aCase.Name);
      aSpy.clear();
      CmdApplyOption aCmd(&anItem, aCase.Id, aCase.Index, CmdApplyOption::OptionGroup_Exchange);
      aCmd.onExchangeOptionChanged();
      EXPECT_EQ(aSpy.count(), aCase.Signals);
      EXPECT_EQ(anItem.FormatLength(1234.5678).toStdString(), aCase.Length);
    }
  }
  Interface_Static::SetCVal("xstep.quorvane.unit", aSavedSystem.c_str());
  Interface_Static::SetCVal("xstep.gui.unit", aSavedDisplay.c_str());
}
