#ifndef CmdDefineDimension_detail_HeaderFile
#define CmdDefineDimension_detail_HeaderFile

#include <TCollection_ExtendedString.hxx>
#include <TDF_Label.hxx>
#include <XCAFDimTolObjects_DimensionObject.hxx>
#include <XCAFDoc_DimTolTool.hxx>
#include <gp_Pnt.hxx>

class CmdAppItem;
class Tavrix_Dimension;

//! The steps the dimension definitions share: a new dimension label of the
//! document, its name and object, and the presentation that shows it.
namespace CmdDefineDimension
{
  //! The document's dimension and tolerance tool; null without a document.
  quorvane::handle<XCAFDoc_DimTolTool> DimTolTool(CmdAppItem* theApp);

  //! Names theLabel and stores theObject as its dimension; false when the
  //! label has no dimension attribute.
  bool Store(const TDF_Label& theLabel, const TCollection_ExtendedString& theName,
             const quorvane::handle<XCAFDimTolObjects_DimensionObject>& theObject);

  //! The presentation of the dimension of theLabel read back from the
  //! document by the PMI controller, as a reopened file's is; null without
  //! a controller or when none can be made. The caller holds the item's mutex.
  quorvane::handle<Tavrix_Dimension> ReadBack(CmdAppItem* theApp, const TDF_Label& theLabel);

  //! Gives thePrs the PMI look of the controller (none without one).
  void Style(CmdAppItem* theApp, const quorvane::handle<Tavrix_Dimension>& thePrs);

  //! Puts the text of thePrs at theTextPosition, registers it in the PMI
  //! controller under the entry of theLabel, pushes the statistics and
  //! displays it (the view invalidated when theToInvalidate). The caller
  //! holds the item's mutex.
  void Show(CmdAppItem* theApp, const quorvane::handle<Tavrix_Dimension>& thePrs, const TDF_Label& theLabel,
            const gp_Pnt& theTextPosition, bool theToInvalidate);

  //! Sets the value shown by thePrs's dimension label and marks the label.
  void SetShownValue(const quorvane::handle<Tavrix_Dimension>& thePrs, double theValue);
} // namespace CmdDefineDimension

#endif
