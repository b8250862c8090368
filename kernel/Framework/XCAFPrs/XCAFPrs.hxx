#ifndef XCAFPrs_HeaderFile
#define XCAFPrs_HeaderFile

#include <TDF_Label.hxx>
#include <TopLoc_Location.hxx>
#include <XCAFPrs_IndexedDataMapOfShapeStyle.hxx>

//! Styles of the shapes of an XCAF document for display and export.
class XCAFPrs
{
public:
  //! Collects the styles set on theLabel and below it, keyed by the shapes
  //! they apply to, placed by theLocation:
  //! - a reference first gives the styles of the shape it refers to,
  //!   placed by theLocation times its own location;
  //! - an assembly gives the styles of its components;
  //! - then each sub-shape label and the label itself give their own
  //!   style (visualisation material, generic, surface and curve colours,
  //!   visibility; a label coloured by its layer takes the generic colour
  //!   of its one layer, or theLayerColor when that layer has none; a label
  //!   whose layers are all hidden is invisible).
  //! Empty styles are not collected. When a shape is met again (an
  //! instance and the part it refers to), the later style is laid over the
  //! earlier one: what it sets wins, what it leaves unset is kept, and it
  //! is invisible when either is.
  static void CollectStyleSettings(const TDF_Label& theLabel,
                                   const TopLoc_Location& theLocation,
                                   XCAFPrs_IndexedDataMapOfShapeStyle& theSettings,
                                   const Quantity_ColorRGBA& theLayerColor = Quantity_ColorRGBA(Quantity_Color(Quantity_NOC_WHITE)));

  //! The style set on theLabel itself (see CollectStyleSettings).
  static XCAFPrs_Style StyleOf(const TDF_Label& theLabel, const Quantity_ColorRGBA& theLayerColor);

  //! Lays theOver on theBase: the fields theOver sets replace those of theBase.
  static void MergeStyle(XCAFPrs_Style& theBase, const XCAFPrs_Style& theOver);
};

#endif
