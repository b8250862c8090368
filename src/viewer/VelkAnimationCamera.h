#ifndef VelkAnimationCamera_HeaderFile
#define VelkAnimationCamera_HeaderFile

#include <ZelReaderContext.h>
#include <ZelStorableObject.h>
#include <ZelWriterContext.h>

#include <AIS_AnimationCamera.hxx>
#include <NCollection_Array1.hxx>
#include <gp_XYZ.hxx>

//! One key of a camera path: the kernel camera animation from a start to
//! an end camera, with the eye's height above the floor at both ends.
//! Stored as a chunk of type "VelkAnimationCamera", id the key's name,
//! payload 23 little-endian doubles (184 bytes): version 2.0, start time,
//! duration, start and end eye heights, then centre, eye and up of the
//! start camera and of the end camera. Projection, field of view and
//! aspect are not stored: a key takes them from the view when played.
class VelkAnimationCamera : public AIS_AnimationCamera, public ZelStorableObject
{
  QRV_DEFINE_RTTI(VelkAnimationCamera, AIS_AnimationCamera)
public:
  //! The chunk type name, "VelkAnimationCamera".
  static const char* STORABLE_TYPE;

  VelkAnimationCamera(const TCollection_AsciiString& theName, const quorvane::handle<V3d_View>& theView);
  ~VelkAnimationCamera() override;

  double StartEyeHeight() const { return myStartEyeHeight; }
  void SetStartEyeHeight(double theHeight) { myStartEyeHeight = theHeight; }
  double EndEyeHeight() const { return myEndEyeHeight; }
  void SetEndEyeHeight(double theHeight) { myEndEyeHeight = theHeight; }

  //! One chunk: header, then the 23 numbers; true when the stream is good.
  bool Store(std::ostream& theStream, ZelWriterContext& theContext) const override;
  //! The name becomes the chunk id. A version-2 payload must be exactly 184
  //! bytes of finite numbers, else false; a zero up vector is caught and
  //! leaves the cameras partly restored. Another version is skipped (the
  //! key keeps the view's camera at both ends, start time and duration 0).
  //! Finite means below the kernel's infinity, and a camera whose eye lies
  //! on its centre or whose up runs along its direction is refused too (it
  //! cannot be played); the reason is left in theContext's Error().
  bool Restore(std::istream& theStream, ZelReaderContext& theContext) override;

  //! The key as the 23 numbers (array resized to 1..23).
  void Store(NCollection_Array1<double>& theValues) const;
  //! From the 23 numbers; false for another size, another version, or a
  //! zero up vector (that camera's up and what follows stay unchanged).
  bool Restore(const NCollection_Array1<double>& theValues);

  //! Both cameras keep position and orientation but take the view camera's
  //! projection, field of view and aspect.
  void normalizeCamera();
  //! theCamera takes theViewCamera's settings, keeping its own centre, eye,
  //! up (a zero up raises Standard_ConstructionError) and, for an
  //! orthographic view camera, its scale.
  static void normalizeCamera(Graphic3d_Camera& theCamera, const quorvane::handle<Graphic3d_Camera>& theViewCamera);

  //! Three numbers at theIndex, which advances by 3.
  static void storeXYZ(NCollection_Array1<double>& theValues, int& theIndex, const gp_XYZ& theXYZ);
  static void restoreXYZ(const NCollection_Array1<double>& theValues, int& theIndex, gp_XYZ& theXYZ);

protected:
  //! With a view: both cameras normalised against it, then the kernel's interpolation.
  void update(const AIS_AnimationProgress& theProgress) override;

protected:
  double myStartEyeHeight;
  double myEndEyeHeight;
};

#endif
