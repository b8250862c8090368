#ifndef Graphic3d_Text_HeaderFile
#define Graphic3d_Text_HeaderFile

#include <Graphic3d_HorizontalTextAlignment.hxx>
#include <Graphic3d_VerticalTextAlignment.hxx>
#include <TCollection_AsciiString.hxx>
#include <gp_Ax2.hxx>

//! A text to draw: UTF-8 string, height in pixels (or model units when the
//! aspect makes it zoomable), anchor position and alignment, and optionally
//! a plane the text lies in (otherwise it always faces the screen).
class Graphic3d_Text : public Standard_Transient
{
  QRV_DEFINE_RTTI(Graphic3d_Text, Standard_Transient)
public:
  explicit Graphic3d_Text(Standard_ShortReal theHeight)
  : myHeight(theHeight),
    myHAlign(Graphic3d_HTA_LEFT),
    myVAlign(Graphic3d_VTA_BOTTOM),
    myHasPlane(Standard_False),
    myHasOwnAnchor(Standard_True)
  {
  }

  const TCollection_AsciiString& Text() const { return myText; }
  void SetText(const TCollection_AsciiString& theText) { myText = theText; }
  void SetText(Standard_CString theText) { myText = theText; }

  //! Anchor point (the origin of the orientation plane when there is one).
  const gp_Pnt& Position() const { return myOrientation.Location(); }
  void SetPosition(const gp_Pnt& thePoint) { myOrientation.SetLocation(thePoint); }

  //! The plane of the text; meaningful when HasPlane().
  const gp_Ax2& Orientation() const { return myOrientation; }
  Standard_Boolean HasPlane() const { return myHasPlane; }
  void SetOrientation(const gp_Ax2& theOrientation)
  {
    myOrientation = theOrientation;
    myHasPlane = Standard_True;
  }
  void ResetOrientation()
  {
    myOrientation = gp_Ax2(myOrientation.Location(), gp::DZ(), gp::DX());
    myHasPlane = Standard_False;
  }

  //! Whether the anchor is the text's own position (false: the origin of the group's transform persistence).
  Standard_Boolean HasOwnAnchorPoint() const { return myHasOwnAnchor; }
  void SetOwnAnchorPoint(Standard_Boolean theHasOwnAnchor) { myHasOwnAnchor = theHasOwnAnchor; }

  Standard_ShortReal Height() const { return myHeight; }
  void SetHeight(Standard_ShortReal theHeight) { myHeight = theHeight; }

  Graphic3d_HorizontalTextAlignment HorizontalAlignment() const { return myHAlign; }
  void SetHorizontalAlignment(Graphic3d_HorizontalTextAlignment theJustification) { myHAlign = theJustification; }

  Graphic3d_VerticalTextAlignment VerticalAlignment() const { return myVAlign; }
  void SetVerticalAlignment(Graphic3d_VerticalTextAlignment theJustification) { myVAlign = theJustification; }

private:
  TCollection_AsciiString myText;
  gp_Ax2 myOrientation;
  Standard_ShortReal myHeight;
  Graphic3d_HorizontalTextAlignment myHAlign;
  Graphic3d_VerticalTextAlignment myVAlign;
  Standard_Boolean myHasPlane;
  Standard_Boolean myHasOwnAnchor;
};

#endif
