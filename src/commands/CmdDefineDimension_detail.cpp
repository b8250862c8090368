#include "CmdDefineDimension_detail.h"

#include "CmdAppItem.h"

#include <PmiController.h>
#include <Tavrix_Dimension.h>
#include <Tavrix_DimensionLabel.h>
#include <VelkContext.h>
#include <VelkViewer.h>
#include <ZelDocument.h>

#include <TDF_Tool.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <V3d_View.hxx>
#include <XCAFDoc_Dimension.hxx>
#include <XCAFDoc_DocumentTool.hxx>

namespace CmdDefineDimension
{
  quorvane::handle<XCAFDoc_DimTolTool> DimTolTool(CmdAppItem* theApp)
  {
    if (theApp == nullptr || theApp->ItemDocument().IsNull() || theApp->ItemDocument()->Document().IsNull())
      return quorvane::handle<XCAFDoc_DimTolTool>();
    return XCAFDoc_DocumentTool::DimTolTool(theApp->ItemDocument()->Document()->Main());
  }

  bool Store(const TDF_Label& theLabel, const TCollection_ExtendedString& theName,
             const quorvane::handle<XCAFDimTolObjects_DimensionObject>& theObject)
  {
    quorvane::handle<XCAFDoc_Dimension> anAttribute;
    if (!theLabel.FindAttribute(XCAFDoc_Dimension::GetID(), anAttribute))
      return false;
    TDataStd_Name::Set(theLabel, theName);
    anAttribute->SetObject(theObject);
    return true;
  }

  quorvane::handle<Tavrix_Dimension> ReadBack(CmdAppItem* theApp, const TDF_Label& theLabel)
  {
    const quorvane::handle<PmiController> aPmi = theApp->ItemPmiController();
    if (aPmi.IsNull())
      return quorvane::handle<Tavrix_Dimension>();
    const quorvane::handle<V3d_View> aView =
      theApp->ItemViewer() != nullptr ? theApp->ItemViewer()->View() : quorvane::handle<V3d_View>();
    return aPmi->ParseDimension(theApp->ItemDocument(), aView, theLabel);
  }

  void Style(CmdAppItem* theApp, const quorvane::handle<Tavrix_Dimension>& thePrs)
  {
    const quorvane::handle<PmiController> aPmi = theApp->ItemPmiController();
    if (!aPmi.IsNull())
      aPmi->SetParameters(thePrs);
  }

  void Show(CmdAppItem* theApp, const quorvane::handle<Tavrix_Dimension>& thePrs, const TDF_Label& theLabel,
            const gp_Pnt& theTextPosition, bool theToInvalidate)
  {
    const quorvane::handle<PmiController> aPmi = theApp->ItemPmiController();
    thePrs->SetTextPosition(theTextPosition, false);
    if (!aPmi.IsNull())
    {
      const TCollection_AsciiString anEntry = TDF_Tool::Entry(theLabel);
      if (aPmi->myDimensions.Contains(anEntry))
        aPmi->myDimensions.ChangeFromKey(anEntry) = thePrs;
      else
        aPmi->myDimensions.Add(anEntry, thePrs);
    }
    theApp->UpdatePmiStats();
    VelkViewer* aViewer = theApp->ItemViewer();
    if (aViewer == nullptr || aViewer->Context().IsNull())
      return;
    aViewer->Context()->Display(thePrs, false);
    if (theToInvalidate && !aViewer->View().IsNull())
      aViewer->View()->Invalidate();
  }

  void SetShownValue(const quorvane::handle<Tavrix_Dimension>& thePrs, double theValue)
  {
    const quorvane::handle<Tavrix_DimensionLabel> aLabel =
      quorvane::handle<Tavrix_DimensionLabel>::DownCast(thePrs->Label());
    if (aLabel.IsNull())
      return;
    aLabel->myValue = theValue;
    aLabel->SetToUpdate();
  }
} // namespace CmdDefineDimension
