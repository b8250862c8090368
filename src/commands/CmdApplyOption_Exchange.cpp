#include "CmdApplyOption.h"

#include "CmdAppItem.h"
#include "CmdOptionHost.h"

#include <UnitsTools.h>

#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <TCollection_AsciiString.hxx>

#include <QMutex>
#include <QMutexLocker>

#include <cstring>

namespace
{
  //! How a row value becomes the integer of the kernel parameter named by the row.
  enum Conversion
  {
    Conversion_Index,       //!< the combo index or slider value as it stands
    Conversion_IndexPlus1,  //!< enumerations counted from 1 (length units, most STEP choices)
    Conversion_IndexMinus1, //!< up axes, whose undefined value is -1
    Conversion_IndexPlus11, //!< the DXF writer's versions, counted from 11
    Conversion_State,       //!< a switch (or a two-choice combo) as 0 or 1
    Conversion_CurveMode,   //!< the edge representation's signed choices
    Conversion_Nothing      //!< a row without a parameter behind it
  };

  struct ExchangeRow
  {
    const char* Id;
    Conversion How;
  };

  const ExchangeRow THE_ROWS[] = {
    {"xstep.quorvane.unit", Conversion_IndexPlus1},
    {"xstep.gui.unit", Conversion_IndexPlus1},
    {"read.step.product.mode", Conversion_Index},
    {"read.step.product.context", Conversion_IndexPlus1},
    {"read.step.shape.repr", Conversion_IndexPlus1},
    {"read.step.assembly.level", Conversion_IndexPlus1},
    {"read.step.shape.relationship", Conversion_State},
    {"read.step.shape.aspect", Conversion_State},
    {"read.stepcaf.codepage", Conversion_Index},
    {"write.step.schema", Conversion_IndexPlus1},
    {"write.surfacecurve.mode", Conversion_State},
    {"write.step.unit", Conversion_IndexPlus1},
    {"read.iges.bspline.continuity", Conversion_Index},
    {"read.surfacecurve.mode", Conversion_CurveMode},
    {"read.iges.onlyvisible", Conversion_State},
    {"write.iges.brep.mode", Conversion_Index},
    {"write.iges.unit", Conversion_IndexPlus1},
    {"write.gltf.trsfformat", Conversion_Index},
    {"write.gltf.forceuv", Conversion_State},
    {"read.jt.lod0", Conversion_Index},
    {"read.jt.prim2brep", Conversion_State},
    {"read.jt.primdedupl", Conversion_State},
    {"read.jt.smoothangle2", Conversion_Index},
    {"write.jt.version0", Conversion_Nothing},
    {"write.jt.nbgenlods0", Conversion_Index},
    {"read.ply.unit", Conversion_IndexPlus1},
    {"write.ply.mode", Conversion_State},
    {"write.ply.discardnormals", Conversion_State},
    {"write.ply.unit", Conversion_IndexPlus1},
    {"read.stl.smoothangle2", Conversion_Index},
    {"read.stl.unit", Conversion_IndexPlus1},
    {"write.stl.unit", Conversion_IndexPlus1},
    {"read.off.unit", Conversion_IndexPlus1},
    {"write.off.unit", Conversion_IndexPlus1},
    {"read.obj.unit", Conversion_IndexPlus1},
    {"read.obj.cs1", Conversion_IndexMinus1},
    {"write.obj.unit", Conversion_IndexPlus1},
    {"write.obj.cs1", Conversion_IndexMinus1},
    {"read.gmsh.unit", Conversion_IndexPlus1},
    {"read.gmsh.splitsubmeshes", Conversion_State},
    {"write.gmsh.unit", Conversion_IndexPlus1},
    {"read.dxf.anonymous.blocks", Conversion_State},
    {"read.dxf.textentities", Conversion_State},
    {"read.dxf.hatchentities", Conversion_State},
    {"write.dxf.version", Conversion_IndexPlus11},
    {"write.dxf.acis.mode", Conversion_State},
    {"write.xbf.triangles", Conversion_State},
    {"write.xmlxcaf.compat670", Conversion_State},
  };

  const ExchangeRow* findRow(const QByteArray& theId)
  {
    for (const ExchangeRow& aRow : THE_ROWS)
    {
      if (std::strcmp(aRow.Id, theId.constData()) == 0)
        return &aRow;
    }
    return nullptr;
  }

  //! Default, prefer 2D, force 2D, prefer 3D, force 3D; anything else is the default.
  int curveModeValue(const int theIndex)
  {
    static const int THE_VALUES[] = {0, 2, -2, 3, -3};
    return theIndex >= 0 && theIndex < 5 ? THE_VALUES[theIndex] : 0;
  }

  int kernelValue(const Conversion theHow, const QVariant& theValue)
  {
    switch (theHow)
    {
      case Conversion_IndexPlus1: return theValue.toInt() + 1;
      case Conversion_IndexMinus1: return theValue.toInt() - 1;
      case Conversion_IndexPlus11: return theValue.toInt() + 11;
      case Conversion_State: return theValue.toBool() ? 1 : 0;
      case Conversion_CurveMode: return curveModeValue(theValue.toInt());
      case Conversion_Index:
      case Conversion_Nothing: break;
    }
    return theValue.toInt();
  }

  TCollection_AsciiString paramWarning(const QString& theName, const char* theTail)
  {
    return TCollection_AsciiString("param ") + theName.toUtf8().constData() + theTail;
  }
}

void CmdApplyOption::changeExchangeParameter(const QString& theName, int theValue)
{
  const QByteArray aName = theName.toUtf8();
  if (Interface_Static::Static(aName.constData()).IsNull())
  {
    Message::DefaultMessenger()->Send(paramWarning(theName, " is not initialized"), Message_Warning);
  }
  // An undeclared name is still tried: the kernel refuses it and says so.
  if (!Interface_Static::SetIVal(aName.constData(), theValue))
  {
    Message::DefaultMessenger()->Send(paramWarning(theName, " command returned false"), Message_Warning);
  }
}

void CmdApplyOption::onExchangeOptionChanged()
{
  const QByteArray anId = myOptionId.toUtf8();
  const ExchangeRow* aRow = findRow(anId);
  if (aRow == nullptr)
  {
    Message::DefaultMessenger()->Send(TCollection_AsciiString("Internal Error. Unhandled exchange option \n")
                                        + anId.constData(),
                                      Message_Fail, true);
    return;
  }
  if (aRow->How == Conversion_Nothing)
  {
    return;
  }
  changeExchangeParameter(myOptionId, kernelValue(aRow->How, myValue));

  const bool isSystemUnit = anId == "xstep.quorvane.unit";
  const bool isDisplayUnit = anId == "xstep.gui.unit";
  CmdAppItem* anApp = App();
  CmdOptionHost* aHost = anApp != nullptr ? anApp->ItemOptionHost() : nullptr;
  if ((!isSystemUnit && !isDisplayUnit) || aHost == nullptr)
  {
    return;
  }
  if (isDisplayUnit)
  {
    aHost->emitFormatLengthUnitChanged();
  }
  if (isSystemUnit)
  {
    // the minimum mesh size is a length in the system unit
    setMeshMinSize();
  }

  // PMI lengths are shown in the display unit; "??" there means the system unit.
  const LengthUnit aSystem = UnitsTools::StaticOptionUnits("xstep.quorvane.unit");
  LengthUnit aDisplay = UnitsTools::StaticOptionUnits("xstep.gui.unit");
  if (aDisplay == LengthUnit_UNDEFINED)
  {
    aDisplay = aSystem;
  }
  const double aFactor = UnitsTools::UnitsScaleFactor(aSystem, aDisplay);
  bool isPmiChanged = false;
  {
    // The render thread draws the PMI presentations that the new factor rebuilds.
    QMutexLocker aLock(&anApp->ItemMutex());
    isPmiChanged = aHost->setPmiLengthScaleFactor(aFactor);
  }
  if (isPmiChanged)
  {
    anApp->invalidateView();
  }
}
