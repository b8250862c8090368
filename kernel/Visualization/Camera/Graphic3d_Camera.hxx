#ifndef Graphic3d_Camera_HeaderFile
#define Graphic3d_Camera_HeaderFile

#include <Bnd_Box.hxx>
#include <Graphic3d_Mat4.hxx>
#include <Graphic3d_Mat4d.hxx>
#include <Graphic3d_Vec3.hxx>
#include <Graphic3d_Vec4.hxx>
#include <Graphic3d_WorldViewProjState.hxx>
#include <NCollection_Array1.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>
#include <gp_XYZ.hxx>

//! A view's camera: where it stands (eye), what it looks at (centre, at
//! Distance() along Direction()), which way is up, and how it projects
//! (orthographic, perspective or stereo) into normalized device coordinates.
//!
//! Conventions: the view space is right-handed and looks down its -Z axis;
//! normalized device coordinates run from -1 to 1 on x and y, and on z from
//! -1 (near plane) to 1 (far plane), or 0 to 1 with IsZeroToOneDepth().
//! In orthographic projection Scale() is the height of the view in world
//! units; in perspective it is the height of the view at the centre, so it is
//! tied to the distance: SetScale moves the eye.
//!
//! The matrices are computed on demand and cached; every change bumps the
//! projection or world-view counter of WorldViewProjState().
class Graphic3d_Camera : public Standard_Transient
{
public:
  enum Projection : int
  {
    Projection_Orthographic,
    Projection_Perspective,
    Projection_Stereo,       //!< two eye projections, see ProjectionStereoLeft/Right
    Projection_MonoLeftEye,  //!< the left eye's projection as a mono projection
    Projection_MonoRightEye  //!< the right eye's projection as a mono projection
  };

  //! How ZFocus() is read: as a distance, or as a fraction of Distance().
  enum FocusType : int
  {
    FocusType_Absolute,
    FocusType_Relative
  };

  //! How IOD() is read: as a distance, or as a fraction of Distance().
  enum IODType : int
  {
    IODType_Absolute,
    IODType_Relative
  };

  //! Corners of the view frustum, in the order FrustumPoints() gives them.
  enum FrustumVert : int
  {
    FrustumVert_LeftBottomNear,
    FrustumVert_LeftBottomFar,
    FrustumVert_LeftTopNear,
    FrustumVert_LeftTopFar,
    FrustumVert_RightBottomNear,
    FrustumVert_RightBottomFar,
    FrustumVert_RightTopNear,
    FrustumVert_RightTopFar,
    FrustumVerticesNB
  };

public:
  //! Orthographic camera at (0, 0, -1500) looking at the origin, Y up,
  //! scale 1000, field of view 45 degrees, depth range 0.001 .. 3000.
  Standard_EXPORT Graphic3d_Camera();

  //! Copy of theOther's orientation and projection.
  Standard_EXPORT Graphic3d_Camera(const quorvane::handle<Graphic3d_Camera>& theOther);

  //! Takes theOther's projection parameters.
  Standard_EXPORT void CopyMappingData(const quorvane::handle<Graphic3d_Camera>& theOther);
  //! Takes theOther's eye, direction, up, distance and axial scale.
  Standard_EXPORT void CopyOrientationData(const quorvane::handle<Graphic3d_Camera>& theOther);
  //! Takes everything from theOther.
  Standard_EXPORT void Copy(const quorvane::handle<Graphic3d_Camera>& theOther);

  //! @name orientation
public:
  const gp_Pnt& Eye() const { return myEye; }
  //! Moves the eye, keeping the centre: direction and distance change.
  //! An eye on the centre keeps the direction and makes the distance 0.
  Standard_EXPORT void SetEye(const gp_Pnt& theEye);

  //! Eye() + Direction() * Distance().
  gp_Pnt Center() const { return myEye.XYZ() + myDirection.XYZ() * myDistance; }
  //! Moves the centre, keeping the eye: direction and distance change.
  Standard_EXPORT void SetCenter(const gp_Pnt& theCenter);

  //! Sets both; when they coincide the direction is kept.
  Standard_EXPORT void SetEyeAndCenter(const gp_Pnt& theEye, const gp_Pnt& theCenter);
  //! Moves the eye and the centre by the same translation.
  Standard_EXPORT void MoveEyeTo(const gp_Pnt& theEye);

  //! Up direction as set; not necessarily orthogonal to Direction().
  const gp_Dir& Up() const { return myUp; }
  Standard_EXPORT void SetUp(const gp_Dir& theUp);
  //! Makes Up() orthogonal to Direction(), in the plane of both.
  Standard_EXPORT void OrthogonalizeUp();
  //! Up() made orthogonal to Direction(); any orthogonal direction when
  //! they are parallel.
  Standard_EXPORT gp_Dir OrthogonalizedUp() const;
  //! The screen's right direction: Direction() x OrthogonalizedUp().
  Standard_EXPORT gp_Dir SideRight() const;

  //! Looking direction, from the eye to the centre.
  const gp_Dir& Direction() const { return myDirection; }
  //! Turns the camera about its centre: the eye moves.
  Standard_EXPORT void SetDirection(const gp_Dir& theDir);
  //! Turns the camera about its eye: the centre moves.
  Standard_EXPORT void SetDirectionFromEye(const gp_Dir& theDir);

  //! Distance from the eye to the centre.
  Standard_Real Distance() const { return myDistance; }
  //! Moves the eye along the direction, keeping the centre. A negative or
  //! non-finite distance is refused with Standard_OutOfRange.
  Standard_EXPORT void SetDistance(const Standard_Real theDistance);

  //! Scale of the world along X, Y and Z before viewing.
  const gp_XYZ& AxialScale() const { return myAxialScale; }
  //! Each factor must be positive, else Standard_OutOfRange.
  Standard_EXPORT void SetAxialScale(const gp_XYZ& theAxialScale);

  //! Applies theTrsf to the eye, the centre and the up direction.
  Standard_EXPORT void Transform(const gp_Trsf& theTrsf);

  //! Puts the camera back to the default orientation, keeping the projection.
  Standard_EXPORT void SetIdentityOrientation();

  //! @name projection
public:
  Projection ProjectionType() const { return myProjType; }
  Standard_EXPORT void SetProjectionType(const Projection theProjection);
  Standard_Boolean IsOrthographic() const { return myProjType == Projection_Orthographic; }
  Standard_Boolean IsStereo() const { return myProjType == Projection_Stereo; }

  //! Height of the view in world units (at the centre for perspective).
  Standard_EXPORT Standard_Real Scale() const;
  //! Orthographic: the view height. Perspective: moves the eye so that the
  //! view height at the centre becomes theScale. A non-positive or
  //! non-finite scale is refused with Standard_OutOfRange.
  Standard_EXPORT void SetScale(const Standard_Real theScale);

  //! Vertical field of view of the perspective projection, in degrees.
  Standard_Real FOVy() const { return myFOVy; }
  //! theFOVy must lie strictly between 0 and 180 degrees, else Standard_OutOfRange.
  Standard_EXPORT void SetFOVy(const Standard_Real theFOVy);
  //! Horizontal field of view, in degrees, derived from FOVy() and Aspect().
  Standard_EXPORT Standard_Real FOVx() const;
  //! Field of view for objects drawn in screen space (2D), in degrees.
  Standard_Real FOV2d() const { return myFOV2d; }
  Standard_EXPORT void SetFOV2d(const Standard_Real theFOV);

  Standard_Real ZNear() const { return myZNear; }
  Standard_Real ZFar() const { return myZFar; }
  //! theZNear < theZFar, both finite, and theZNear > 0 in a perspective
  //! projection; otherwise Standard_OutOfRange.
  Standard_EXPORT void SetZRange(const Standard_Real theZNear, const Standard_Real theZFar);

  //! Width / height of the view.
  Standard_Real Aspect() const { return myAspect; }
  //! Ignores a non-positive or non-finite aspect (a window of zero height).
  Standard_EXPORT void SetAspect(const Standard_Real theAspect);

  //! Distance of the stereo focus plane (absolute or relative to Distance()).
  Standard_Real ZFocus() const { return myZFocus; }
  FocusType ZFocusType() const { return myZFocusType; }
  //! theZFocus must be positive, else Standard_OutOfRange.
  Standard_EXPORT void SetZFocus(const FocusType theType, const Standard_Real theZFocus);

  //! Intraocular distance (absolute or relative to Distance()).
  Standard_Real IOD() const { return myIOD; }
  IODType GetIODType() const { return myIODType; }
  //! theIOD must not be negative, else Standard_OutOfRange.
  Standard_EXPORT void SetIOD(const IODType theType, const Standard_Real theIOD);

  //! Whether device depth runs 0 .. 1 (else -1 .. 1).
  Standard_Boolean IsZeroToOneDepth() const { return myIsZeroToOneDepth; }
  Standard_EXPORT void SetZeroToOneDepth(const Standard_Boolean theIsZeroToOne);

  //! Width, height and depth of the view volume: Scale() * Aspect(), Scale(),
  //! ZFar() - ZNear().
  Standard_EXPORT gp_XYZ ViewDimensions() const;
  //! Width, height and depth of the view at distance theZValue from the eye
  //! (the same at every distance in orthographic projection).
  Standard_EXPORT gp_XYZ ViewDimensions(const Standard_Real theZValue) const;

  //! The eight corners of the view frustum in world coordinates (in the
  //! order of FrustumVert), or in model coordinates of theModelWorld.
  //! thePoints must have FrustumVerticesNB elements.
  Standard_EXPORT void FrustumPoints(NCollection_Array1<Graphic3d_Vec3d>& thePoints,
                                     const Graphic3d_Mat4d& theModelWorld = Graphic3d_Mat4d()) const;

  //! Computes a depth range that holds theGraphicBB (theMinMax when that is
  //! void), enlarged by theScaleFactor around its middle plus a margin.
  //! Returns false, leaving the outputs alone, when both boxes are void.
  Standard_EXPORT Standard_Boolean ZFitAll(const Standard_Real theScaleFactor, const Bnd_Box& theMinMax,
                                           const Bnd_Box& theGraphicBB, Standard_Real& theZNear,
                                           Standard_Real& theZFar) const;
  //! The same, applied with SetZRange.
  Standard_EXPORT void ZFitAll(const Standard_Real theScaleFactor, const Bnd_Box& theMinMax,
                               const Bnd_Box& theGraphicBB);

  //! @name conversions
public:
  //! World point to normalized device coordinates (mono projection).
  Standard_EXPORT gp_Pnt Project(const gp_Pnt& thePnt) const;
  //! Normalized device coordinates to world point; the inverse of Project.
  Standard_EXPORT gp_Pnt UnProject(const gp_Pnt& thePnt) const;
  //! World point to view (eye) coordinates.
  Standard_EXPORT gp_Pnt ConvertWorld2View(const gp_Pnt& thePnt) const;
  //! View coordinates to world point.
  Standard_EXPORT gp_Pnt ConvertView2World(const gp_Pnt& thePnt) const;

  //! Interpolates between two cameras at theT (0 .. 1): the centre moves in
  //! a straight line, the orientation turns along the shortest arc, distance
  //! and scale change geometrically; theT outside 0 .. 1 gives the end camera.
  Standard_EXPORT static void Interpolate(const quorvane::handle<Graphic3d_Camera>& theStart,
                                          const quorvane::handle<Graphic3d_Camera>& theEnd,
                                          const Standard_Real theT,
                                          quorvane::handle<Graphic3d_Camera>& theCamera);

  //! @name matrices
public:
  //! World to view.
  Standard_EXPORT const Graphic3d_Mat4d& OrientationMatrix() const;
  Standard_EXPORT const Graphic3d_Mat4& OrientationMatrixF() const;
  //! View to clip space; for a stereo camera the mono (middle) projection.
  Standard_EXPORT const Graphic3d_Mat4d& ProjectionMatrix() const;
  Standard_EXPORT const Graphic3d_Mat4& ProjectionMatrixF() const;
  Standard_EXPORT const Graphic3d_Mat4d& ProjectionStereoLeft() const;
  Standard_EXPORT const Graphic3d_Mat4& ProjectionStereoLeftF() const;
  Standard_EXPORT const Graphic3d_Mat4d& ProjectionStereoRight() const;
  Standard_EXPORT const Graphic3d_Mat4& ProjectionStereoRightF() const;

  //! Drops the cached projection matrices and bumps the projection counter.
  Standard_EXPORT void InvalidateProjection();
  //! Drops the cached orientation matrices and bumps the world-view counter.
  Standard_EXPORT void InvalidateOrientation();

  const Graphic3d_WorldViewProjState& WorldViewProjState() const { return myWorldViewProjState; }
  Standard_Size ProjectionState() const { return myWorldViewProjState.ProjectionState(); }
  Standard_Size WorldViewState() const { return myWorldViewProjState.WorldViewState(); }

private:
  //! Cached matrices of one scalar type.
  template <typename Elem_t>
  struct TransformMatrices
  {
    NCollection_Mat4<Elem_t> MProjection;
    NCollection_Mat4<Elem_t> LProjection;
    NCollection_Mat4<Elem_t> RProjection;
    NCollection_Mat4<Elem_t> Orientation;
    bool IsProjectionValid = false;
    bool IsOrientationValid = false;
  };

  template <typename Elem_t>
  TransformMatrices<Elem_t>& updateOrientation(TransformMatrices<Elem_t>& theMatrices) const;
  template <typename Elem_t>
  TransformMatrices<Elem_t>& updateProjection(TransformMatrices<Elem_t>& theMatrices) const;

  //! Absolute stereo focus and intraocular distances.
  Standard_Real absoluteZFocus() const;
  Standard_Real absoluteIOD() const;
  //! Projection * orientation for the mono projection.
  Graphic3d_Mat4d viewProjection() const;

private:
  gp_Pnt myEye;
  gp_Dir myDirection;
  gp_Dir myUp;
  Standard_Real myDistance;
  gp_XYZ myAxialScale;

  Projection myProjType;
  Standard_Real myFOVy;
  Standard_Real myFOV2d;
  Standard_Real myZNear;
  Standard_Real myZFar;
  Standard_Real myAspect;
  Standard_Real myScale; //!< view height in orthographic projection
  Standard_Real myZFocus;
  FocusType myZFocusType;
  Standard_Real myIOD;
  IODType myIODType;
  Standard_Boolean myIsZeroToOneDepth;

  mutable TransformMatrices<Standard_Real> myMatricesD;
  mutable TransformMatrices<Standard_ShortReal> myMatricesF;
  Graphic3d_WorldViewProjState myWorldViewProjState;

public:
  QRV_DEFINE_RTTI(Graphic3d_Camera, Standard_Transient)
};

#endif
