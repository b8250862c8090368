#ifndef ACISCAFControl_HeaderFile
#define ACISCAFControl_HeaderFile

#include "AcisData_AcisModel.h"

#include <NCollection_DataMap.hxx>
#include <NCollection_Map.hxx>
#include <TCollection_ExtendedString.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS_Shape.hxx>
#include <XCAFPrs_IndexedDataMapOfShapeStyle.hxx>
#include <XCAFPrs_Style.hxx>
#include <XSControl_WorkSession.hxx>

typedef NCollection_DataMap<XCAFPrs_Style, quorvane::handle<Standard_Transient>, XCAFPrs_Style> ACISCAFControl_StyleAttributes;
typedef NCollection_Map<TopoDS_Shape, TopTools_ShapeMapHasher> ACISCAFControl_DoneShapes;

//! Attaches colours and names of a document to the ACIS entities that a
//! transfer made from its shapes (found in the finder process of the
//! session's transfer writer). Used by the SAT document writer and by the
//! DXF writer for the ACIS bodies it embeds.
class ACISCAFControl
{
public:
  //! A colour attribute pair (the eight-colour code or the RGB one, then
  //! the true-colour one) at the head of the attribute chain of every
  //! entity made from theShape or, where it has none, from its sub-shapes,
  //! with the colour its style or an enclosing one gives. Every shape is
  //! handled once (theDoneShapes); the walk keeps its own stack. Without
  //! theWithPalette the true-colour attribute is left out.
  static void MakeACISColors(const quorvane::handle<XSControl_WorkSession>& theSession, const TopoDS_Shape& theShape,
                             const quorvane::handle<AcisData_AcisModel>& theModel,
                             const XCAFPrs_IndexedDataMapOfShapeStyle& theStyles,
                             ACISCAFControl_StyleAttributes& theStyleAttributes, ACISCAFControl_DoneShapes& theDoneShapes,
                             const XCAFPrs_Style& theStyle, bool theWithPalette = true);

  //! A name attribute at the head of the attribute chain of the entity
  //! made from theShape; characters beyond 8 bits become "?".
  static void MakeACISNames(const quorvane::handle<XSControl_WorkSession>& theSession, const TopoDS_Shape& theShape,
                            const quorvane::handle<AcisData_AcisModel>& theModel, const TCollection_ExtendedString& theName);
};

#endif
