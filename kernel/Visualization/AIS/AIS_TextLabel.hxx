#ifndef AIS_TextLabel_HeaderFile
#define AIS_TextLabel_HeaderFile

#include <AIS_InteractiveObject.hxx>
#include <Aspect_TypeOfDisplayText.hxx>
#include <Font_FontAspect.hxx>
#include <Graphic3d_HorizontalTextAlignment.hxx>
#include <Graphic3d_VerticalTextAlignment.hxx>
#include <TCollection_AsciiString.hxx>
#include <TCollection_ExtendedString.hxx>
#include <gp_Ax2.hxx>
#include <gp_Pnt.hxx>

//! A text at a point, facing the screen, or lying in a plane (3D
//! orientation). Display mode 0 only; picked at its position.
class AIS_TextLabel : public AIS_InteractiveObject
{
  QRV_DEFINE_RTTI(AIS_TextLabel, AIS_InteractiveObject)
public:
  AIS_TextLabel();

  Standard_Boolean AcceptDisplayMode(const Standard_Integer theMode) const override { return theMode == 0; }

  void SetColor(const Quantity_Color& theColor) override;
  void SetTransparency(const Standard_Real theValue) override;
  void UnsetTransparency() override;

  const TCollection_ExtendedString& Text() const { return myText; }
  void SetText(const TCollection_ExtendedString& theText)
  {
    myText = theText;
    SetToUpdate();
  }

  const gp_Pnt& Position() const { return myOrientation3D.Location(); }
  //! Moves the label; a 3D orientation keeps its axes.
  void SetPosition(const gp_Pnt& thePosition);

  void SetHJustification(const Graphic3d_HorizontalTextAlignment theJust);
  void SetVJustification(const Graphic3d_VerticalTextAlignment theJust);
  //! Angle of the text in radians.
  void SetAngle(const Standard_Real theAngle);
  //! Whether the text scales with the view (true) or keeps its pixel height.
  void SetZoomable(const Standard_Boolean theIsZoomable);
  void SetHeight(const Standard_Real theHeight);
  void SetFontAspect(const Font_FontAspect theAspect);
  void SetFont(Standard_CString theFont);
  void SetDisplayType(const Aspect_TypeOfDisplayText theDisplayType);
  //! Colour of the shadow, subtitle or outline of the display type.
  void SetColorSubTitle(const Quantity_Color& theColor);

  const TCollection_AsciiString& FontName() const { return myFont; }
  Font_FontAspect FontAspect() const { return myFontAspect; }

  //! Lays the text in the plane of theOrientation, at its location.
  void SetOrientation3D(const gp_Ax2& theOrientation);
  void UnsetOrientation3D();
  const gp_Ax2& Orientation3D() const { return myOrientation3D; }
  Standard_Boolean HasOrientation3D() const { return myHasOrientation3D; }

  //! Whether an oriented text is anchored at its own position (true) or
  //! at the transform persistence of the object.
  Standard_Boolean HasOwnAnchorPoint() const { return myHasOwnAnchorPoint; }
  void SetOwnAnchorPoint(const Standard_Boolean theOwnAnchorPoint)
  {
    myHasOwnAnchorPoint = theOwnAnchorPoint;
    SetToUpdate();
  }

  Standard_Boolean HasFlipping() const { return myHasFlipping; }
  void SetFlipping(const Standard_Boolean theIsFlipping)
  {
    myHasFlipping = theIsFlipping;
    SetToUpdate();
  }

protected:
  void Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
               const quorvane::handle<Prs3d_Presentation>& thePrs,
               const Standard_Integer theMode) override;
  void ComputeSelection(const quorvane::handle<SelectMgr_Selection>& theSelection,
                        const Standard_Integer theMode) override;

  //! Keeps the transform persistence of a non-zoomable label at its position.
  void updateTransformPersistence();

protected:
  TCollection_ExtendedString myText;
  gp_Ax2 myOrientation3D;
  TCollection_AsciiString myFont;
  Font_FontAspect myFontAspect;
  Standard_Boolean myHasOrientation3D;
  Standard_Boolean myHasOwnAnchorPoint;
  Standard_Boolean myHasFlipping;
  Standard_Boolean myIsZoomable;
};

#endif
