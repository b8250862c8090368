#ifndef Tavrix_Bound_HeaderFile
#define Tavrix_Bound_HeaderFile

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <Tavrix_TypeOfLineAttachment.h>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

//! The measured outline of a label frame in its plane: four corners, outer
//! and content sizes, and the points a leader may start from. The bound
//! keeps no plane: its directions come from its corners, X from top-left
//! to top-right, Y from bottom-left up to top-left. Labels write the fields
//! directly as well as through Init.
class Tavrix_Bound : public Standard_Transient
{
  QRV_DEFINE_RTTI(Tavrix_Bound, Standard_Transient)
public:
  //! Corners from the top-left one: P1 = P0 + w X, P2 = P1 - h Y, P3 = P0 - h Y.
  virtual void Init(const gp_Pnt& theTopLeft, const gp_Dir& theY, const gp_Dir& theX, float theWidth, float theHeight,
                    float theTextWidth, float theTextHeight);
  //! A new array (lower bound 0) of the candidate points; null above
  //! Tavrix_TOLA_BottomCorners. Frames of zero width or height have no
  //! directions: the rules that need them raise the kernel's construction error.
  virtual quorvane::handle<TColgp_HArray1OfPnt> GetAttachmentPoints(Tavrix_TypeOfLineAttachment theType) const;
  virtual gp_Pnt Left() const = 0;
  virtual gp_Pnt Top() const = 0;
  virtual gp_Pnt Right() const = 0;
  virtual gp_Pnt Bottom() const = 0;

protected:
  //! Unit X of the frame (top-left to top-right).
  gp_XYZ xUnit() const { return (myTopRight.XYZ() - myTopLeft.XYZ()).Normalized(); }
  //! Unit Y of the frame (bottom-left to top-left).
  gp_XYZ yUnit() const { return (myTopLeft.XYZ() - myBottomLeft.XYZ()).Normalized(); }
  static quorvane::handle<TColgp_HArray1OfPnt> points(std::initializer_list<gp_Pnt> thePoints);

public:
  gp_Pnt myTopLeft;
  gp_Pnt myTopRight;
  gp_Pnt myBottomRight;
  gp_Pnt myBottomLeft;
  float myWidth = 0.0f;
  float myHeight = 0.0f;
  float myTextWidth = 0.0f;
  float myTextHeight = 0.0f;
};

#endif
