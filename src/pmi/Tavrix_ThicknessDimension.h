#ifndef Tavrix_ThicknessDimension_HeaderFile
#define Tavrix_ThicknessDimension_HeaderFile

#include <Tavrix_LinearDimension.h>

//! The thickness of a wall: a linear dimension of type thickness whose
//! dimension line runs through the attachment points (flyout 0, no
//! extension lines) with the text on that line, placed by the layout until
//! a text position is given.
class Tavrix_ThicknessDimension : public Tavrix_LinearDimension
{
  QRV_DEFINE_RTTI(Tavrix_ThicknessDimension, Tavrix_LinearDimension)
public:
  explicit Tavrix_ThicknessDimension(const TCollection_AsciiString& theName);
  Tavrix_ThicknessDimension(const TCollection_AsciiString& theName, const gp_Pnt& theFirst, const gp_Pnt& theSecond);
  Tavrix_ThicknessDimension(const TCollection_AsciiString& theName, const TopoDS_Shape& theShape1,
                            const TopoDS_Shape& theShape2);

  //! The settings every thickness dimension and its twin start with.
  static void ApplyThicknessSettings(const quorvane::handle<Tavrix_LinearSegments>& theSegments,
                                     const quorvane::handle<Tavrix_PrsBaseParameters>& theSettings);
};

#endif
