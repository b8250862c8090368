#include "CmdApplyOption.h"

#include <Standard_ProgramError.hxx>

#include <cmath>

void CmdApplyOption::SetMeshQuality(const quorvane::handle<Prs3d_Drawer>& theStyle, int theLevel)
{
  struct Quality
  {
    double Coefficient;
    double AngleDeg;
  };
  static const Quality THE_LEVELS[5] = {{0.1, 30.0}, {0.01, 20.0}, {0.001, 20.0}, {0.0001, 15.0}, {0.00001, 10.0}};
  if (theLevel < 0 || theLevel > 4)
  {
    throw Standard_ProgramError("Internal Error in CmdApplyOption::SetMeshQuality()!");
  }
  theStyle->SetTypeOfDeflection(Aspect_TOD_RELATIVE);
  theStyle->SetDeviationCoefficient(THE_LEVELS[theLevel].Coefficient);
  theStyle->SetHLRAngle(THE_LEVELS[theLevel].AngleDeg * M_PI / 180.0);
}

#include <Standard_NotImplemented.hxx>

CmdApplyOption::CmdApplyOption(CmdAppItem* theApp, const QString& theId, const QVariant& theValue, OptionGroup theGroup)
  : CmdBase(theApp), myOptionId(theId), myValue(theValue), myGroup(theGroup), myIsToggle(false)
{
}

CmdApplyOption::CmdApplyOption(CmdAppItem* theApp, const QString& theId, OptionGroup theGroup)
  : CmdBase(theApp), myOptionId(theId), myGroup(theGroup), myIsToggle(true)
{
}

int CmdApplyOption::perform()
{
  throw Standard_NotImplemented("CmdApplyOption::perform");
}

bool CmdApplyOption::setToolbarTheme(QQmlContext*, bool)
{
  throw Standard_NotImplemented("CmdApplyOption::setToolbarTheme");
}

void CmdApplyOption::changeExchangeParameter(const QString&, int)
{
  throw Standard_NotImplemented("CmdApplyOption::changeExchangeParameter");
}

void CmdApplyOption::onGeneralOptionChanged()
{
  throw Standard_NotImplemented("CmdApplyOption::onGeneralOptionChanged");
}

void CmdApplyOption::onExchangeOptionChanged()
{
  throw Standard_NotImplemented("CmdApplyOption::onExchangeOptionChanged");
}
