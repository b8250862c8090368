#ifndef Graphic3d_TransformPers_HeaderFile
#define Graphic3d_TransformPers_HeaderFile

#include <Aspect_TypeOfTriedronPosition.hxx>
#include <BVH_Box.hxx>
#include <Bnd_Box.hxx>
#include <Graphic3d_Camera.hxx>
#include <Graphic3d_TransformModeFlags.hxx>
#include <Graphic3d_Vec2.hxx>
#include <Standard_ProgramError.hxx>

#include <cmath>

//! Transform persistence: keeps an object fixed on screen while the camera
//! moves. Zoom persistence gives it a constant size in pixels (one model unit
//! is one pixel) around an anchor point, rotate persistence keeps it facing
//! the screen; the 2D mode puts it in screen space (pixels) relative to a
//! corner of the view with an offset in pixels, and the trihedron mode does
//! the same but turns it with the view.
//!
//! The renderer applies it by replacing the world-view matrix (Apply); the
//! selection and the bounding boxes use the equivalent model-world matrix
//! (Compute), worldView^-1 * worldView'.
class Graphic3d_TransformPers : public Standard_Transient
{
public:
  static Standard_Boolean IsZoomOrRotate(const Graphic3d_TransformModeFlags theMode)
  {
    return (theMode & (Graphic3d_TMF_ZoomPers | Graphic3d_TMF_RotatePers)) != 0;
  }
  static Standard_Boolean IsTrihedronOr2d(const Graphic3d_TransformModeFlags theMode)
  {
    return (theMode & (Graphic3d_TMF_TriedronPers | Graphic3d_TMF_2d)) != 0;
  }

public:
  //! Zoom/rotate modes anchor at the origin; 2D and trihedron modes sit in
  //! the lower left corner without offset.
  explicit Graphic3d_TransformPers(const Graphic3d_TransformModeFlags theMode)
  : myMode(theMode), myPnt(0.0, 0.0, 0.0), myCorner(Aspect_TOTP_LEFT_LOWER), myOffset(0, 0)
  {
  }

  //! Zoom or rotate persistence anchored at thePnt; Standard_ProgramError
  //! for any other mode.
  Graphic3d_TransformPers(const Graphic3d_TransformModeFlags theMode, const gp_Pnt& thePnt)
  : myMode(Graphic3d_TMF_None), myCorner(Aspect_TOTP_LEFT_LOWER), myOffset(0, 0)
  {
    SetPersistence(theMode, thePnt);
  }

  //! 2D or trihedron persistence in theCorner with theOffset pixels towards
  //! the inside of the view; Standard_ProgramError for any other mode.
  Graphic3d_TransformPers(const Graphic3d_TransformModeFlags theMode, const Aspect_TypeOfTriedronPosition theCorner,
                          const Graphic3d_Vec2i& theOffset = Graphic3d_Vec2i(0, 0))
  : myMode(Graphic3d_TMF_None), myPnt(0.0, 0.0, 0.0)
  {
    SetPersistence(theMode, theCorner, theOffset);
  }

  Standard_Boolean IsZoomOrRotate() const { return IsZoomOrRotate(myMode); }
  Standard_Boolean IsTrihedronOr2d() const { return IsTrihedronOr2d(myMode); }
  Graphic3d_TransformModeFlags Mode() const { return myMode; }

  void SetPersistence(const Graphic3d_TransformModeFlags theMode, const gp_Pnt& thePnt)
  {
    if (!IsZoomOrRotate(theMode))
      throw Standard_ProgramError("Graphic3d_TransformPers::SetPersistence(), wrong persistence mode.");
    myMode = theMode;
    myPnt = thePnt;
  }

  void SetPersistence(const Graphic3d_TransformModeFlags theMode, const Aspect_TypeOfTriedronPosition theCorner,
                      const Graphic3d_Vec2i& theOffset)
  {
    if (!IsTrihedronOr2d(theMode))
      throw Standard_ProgramError("Graphic3d_TransformPers::SetPersistence(), wrong persistence mode.");
    myMode = theMode;
    myCorner = theCorner;
    myOffset = theOffset;
  }

  //! Anchor of a zoom or rotate persistence.
  gp_Pnt AnchorPoint() const
  {
    if (!IsZoomOrRotate())
      throw Standard_ProgramError("Graphic3d_TransformPers::AnchorPoint(), wrong persistence mode.");
    return myPnt;
  }
  void SetAnchorPoint(const gp_Pnt& thePnt)
  {
    if (!IsZoomOrRotate())
      throw Standard_ProgramError("Graphic3d_TransformPers::SetAnchorPoint(), wrong persistence mode.");
    myPnt = thePnt;
  }

  //! Corner of a 2D or trihedron persistence.
  Aspect_TypeOfTriedronPosition Corner2d() const
  {
    if (!IsTrihedronOr2d())
      throw Standard_ProgramError("Graphic3d_TransformPers::Corner2d(), wrong persistence mode.");
    return myCorner;
  }
  void SetCorner2d(const Aspect_TypeOfTriedronPosition thePos)
  {
    if (!IsTrihedronOr2d())
      throw Standard_ProgramError("Graphic3d_TransformPers::SetCorner2d(), wrong persistence mode.");
    myCorner = thePos;
  }

  //! Offset in pixels from the corner of a 2D or trihedron persistence.
  Graphic3d_Vec2i Offset2d() const
  {
    if (!IsTrihedronOr2d())
      throw Standard_ProgramError("Graphic3d_TransformPers::Offset2d(), wrong persistence mode.");
    return myOffset;
  }
  void SetOffset2d(const Graphic3d_Vec2i& theOffset)
  {
    if (!IsTrihedronOr2d())
      throw Standard_ProgramError("Graphic3d_TransformPers::SetOffset2d(), wrong persistence mode.");
    myOffset = theOffset;
  }

public:
  //! World units per pixel at distance theDepth from the eye (at the camera's
  //! centre for an orthographic camera, or when theDepth is not positive).
  static Standard_Real PixelSize(const quorvane::handle<Graphic3d_Camera>& theCamera,
                                 const Standard_Integer theViewportHeight, const Standard_Real theDepth = -1.0)
  {
    const Standard_Real aHeight = theViewportHeight > 0 ? Standard_Real(theViewportHeight) : 1.0;
    if (theCamera->IsOrthographic())
      return theCamera->Scale() / aHeight;
    const Standard_Real aDepth = theDepth > 0.0 ? theDepth : theCamera->Distance();
    return theCamera->ViewDimensions(aDepth).Y() / aHeight;
  }

  //! Replaces theWorldView by the world-view matrix of the persistent object:
  //! the object's model coordinates are then read as pixels around the
  //! anchor (zoom), axes of the screen (rotate) or pixels from the corner (2D,
  //! trihedron). theAnchor, when given, replaces the anchor point.
  template <class T>
  void Apply(const quorvane::handle<Graphic3d_Camera>& theCamera, const NCollection_Mat4<T>& theProjection,
             NCollection_Mat4<T>& theWorldView, const Standard_Integer theViewportWidth,
             const Standard_Integer theViewportHeight, const gp_Pnt* theAnchor = nullptr) const
  {
    (void)theProjection;
    (void)theViewportWidth;
    if (myMode == Graphic3d_TMF_None || theCamera.IsNull())
      return;

    NCollection_Mat4<Standard_Real> aWorldView;
    aWorldView.ConvertFrom(theWorldView);
    NCollection_Mat4<Standard_Real> aResult;
    if (IsZoomOrRotate())
    {
      const gp_Pnt anAnchor = theAnchor != nullptr ? *theAnchor : myPnt;
      const NCollection_Vec4<Standard_Real> aViewAnchor =
        aWorldView * NCollection_Vec4<Standard_Real>(anAnchor.X(), anAnchor.Y(), anAnchor.Z(), 1.0);
      // rotate persistence drops the view rotation: the axes stay the screen's
      if ((myMode & Graphic3d_TMF_RotatePers) == 0)
        copyRotation(aWorldView, aResult);
      if ((myMode & Graphic3d_TMF_ZoomPers) != 0)
        scaleRotation(aResult, PixelSize(theCamera, theViewportHeight, -aViewAnchor.z()));
      aResult.SetValue(0, 3, aViewAnchor.x());
      aResult.SetValue(1, 3, aViewAnchor.y());
      aResult.SetValue(2, 3, aViewAnchor.z());
    }
    else
    {
      // 2D and trihedron objects live in the plane of the camera's centre,
      // or mid-range when the depth range leaves the centre out
      Standard_Real aDepth = theCamera->Distance();
      if (!(aDepth > theCamera->ZNear() && aDepth < theCamera->ZFar()))
        aDepth = 0.5 * (theCamera->ZNear() + theCamera->ZFar());
      const Standard_Real aPixel = PixelSize(theCamera, theViewportHeight, aDepth);
      const gp_XYZ aView = theCamera->ViewDimensions(aDepth);
      Standard_Real anX = 0.0, anY = 0.0;
      if ((myCorner & Aspect_TOTP_LEFT) != 0)
        anX = -0.5 * aView.X() + myOffset.x() * aPixel;
      else if ((myCorner & Aspect_TOTP_RIGHT) != 0)
        anX = 0.5 * aView.X() - myOffset.x() * aPixel;
      else
        anX = myOffset.x() * aPixel;
      if ((myCorner & Aspect_TOTP_BOTTOM) != 0)
        anY = -0.5 * aView.Y() + myOffset.y() * aPixel;
      else if ((myCorner & Aspect_TOTP_TOP) != 0)
        anY = 0.5 * aView.Y() - myOffset.y() * aPixel;
      else
        anY = myOffset.y() * aPixel;
      if ((myMode & Graphic3d_TMF_TriedronPers) != 0)
        copyRotation(aWorldView, aResult);
      scaleRotation(aResult, aPixel);
      aResult.SetValue(0, 3, anX);
      aResult.SetValue(1, 3, anY);
      aResult.SetValue(2, 3, -aDepth);
    }
    theWorldView.ConvertFrom(aResult);
  }

  //! The model-world matrix that makes the object persistent under
  //! theWorldView: theWorldView^-1 * (theWorldView after Apply). The identity
  //! when theWorldView cannot be inverted.
  template <class T>
  NCollection_Mat4<T> Compute(const quorvane::handle<Graphic3d_Camera>& theCamera,
                              const NCollection_Mat4<T>& theProjection, const NCollection_Mat4<T>& theWorldView,
                              const Standard_Integer theViewportWidth, const Standard_Integer theViewportHeight,
                              const gp_Pnt* theAnchor = nullptr) const
  {
    NCollection_Mat4<Standard_Real> aWorldView, aProjection;
    aWorldView.ConvertFrom(theWorldView);
    aProjection.ConvertFrom(theProjection);
    NCollection_Mat4<Standard_Real> aPersistent = aWorldView;
    Apply(theCamera, aProjection, aPersistent, theViewportWidth, theViewportHeight, theAnchor);
    NCollection_Mat4<Standard_Real> anInv;
    NCollection_Mat4<T> aResult;
    if (!aWorldView.Inverted(anInv))
      return aResult;
    aResult.ConvertFrom(anInv * aPersistent);
    return aResult;
  }

  //! Replaces theBox, given in the object's model coordinates, by the box of
  //! its eight corners placed by Compute.
  template <class T>
  void Apply(const quorvane::handle<Graphic3d_Camera>& theCamera, const NCollection_Mat4<T>& theProjection,
             const NCollection_Mat4<T>& theWorldView, const Standard_Integer theViewportWidth,
             const Standard_Integer theViewportHeight, Bnd_Box& theBoundingBox) const
  {
    if (theBoundingBox.IsVoid())
      return;
    const Bnd_Box aFinite = theBoundingBox.IsOpen() ? theBoundingBox.FinitePart() : theBoundingBox;
    if (aFinite.IsVoid())
      return;
    const NCollection_Mat4<Standard_Real> aModel(
      Compute(theCamera, theProjection, theWorldView, theViewportWidth, theViewportHeight));
    const BVH_Box<Standard_Real, 3> aBox(
      NCollection_Vec3<Standard_Real>(aFinite.CornerMin().X(), aFinite.CornerMin().Y(), aFinite.CornerMin().Z()),
      NCollection_Vec3<Standard_Real>(aFinite.CornerMax().X(), aFinite.CornerMax().Y(), aFinite.CornerMax().Z()));
    const BVH_Box<Standard_Real, 3> aMoved = aBox.Transformed(aModel);
    theBoundingBox.SetVoid();
    theBoundingBox.Update(aMoved.CornerMin().x(), aMoved.CornerMin().y(), aMoved.CornerMin().z(),
                          aMoved.CornerMax().x(), aMoved.CornerMax().y(), aMoved.CornerMax().z());
  }

  //! The same for a hierarchy box.
  template <class T>
  void Apply(const quorvane::handle<Graphic3d_Camera>& theCamera, const NCollection_Mat4<T>& theProjection,
             const NCollection_Mat4<T>& theWorldView, const Standard_Integer theViewportWidth,
             const Standard_Integer theViewportHeight, BVH_Box<T, 3>& theBoundingBox) const
  {
    if (!theBoundingBox.IsValid())
      return;
    theBoundingBox =
      theBoundingBox.Transformed(Compute(theCamera, theProjection, theWorldView, theViewportWidth, theViewportHeight));
  }

private:
  //! Copies the 3x3 block of theFrom into theTo.
  static void copyRotation(const NCollection_Mat4<Standard_Real>& theFrom, NCollection_Mat4<Standard_Real>& theTo)
  {
    for (size_t aRow = 0; aRow < 3; ++aRow)
      for (size_t aCol = 0; aCol < 3; ++aCol)
        theTo.SetValue(aRow, aCol, theFrom.GetValue(aRow, aCol));
  }
  static void scaleRotation(NCollection_Mat4<Standard_Real>& theMat, const Standard_Real theScale)
  {
    for (size_t aRow = 0; aRow < 3; ++aRow)
      for (size_t aCol = 0; aCol < 3; ++aCol)
        theMat.SetValue(aRow, aCol, theMat.GetValue(aRow, aCol) * theScale);
  }

private:
  Graphic3d_TransformModeFlags myMode;
  gp_Pnt myPnt;
  Aspect_TypeOfTriedronPosition myCorner;
  Graphic3d_Vec2i myOffset;

public:
  QRV_DEFINE_RTTI(Graphic3d_TransformPers, Standard_Transient)
};

#endif
