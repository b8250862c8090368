#ifndef Graphic3d_TextureParams_HeaderFile
#define Graphic3d_TextureParams_HeaderFile

#include <Graphic3d_LevelOfTextureAnisotropy.hxx>
#include <Graphic3d_TextureUnit.hxx>
#include <Graphic3d_TypeOfTextureFilter.hxx>
#include <Graphic3d_TypeOfTextureMode.hxx>
#include <Graphic3d_Vec2.hxx>
#include <Graphic3d_Vec4.hxx>
#include <Standard_Type.hxx>

//! How a texture is applied: its unit, sampling (filter, anisotropy,
//! repetition, mipmap levels), blending with the material colour and the
//! transformation of texture coordinates.
//!
//! Every change of the sampling state increases SamplerRevision(), so that
//! a graphic driver knows when to rebuild its sampler object.
class Graphic3d_TextureParams : public Standard_Transient
{
public:
  //! Base colour unit, no modulation, no repetition, nearest filter, no
  //! anisotropy, identity transformation, coordinates from object planes
  //! X and Y, mipmap levels 0 to 1000.
  Graphic3d_TextureParams();
  ~Graphic3d_TextureParams() override;

  Graphic3d_TextureUnit TextureUnit() const { return myTextureUnit; }
  void SetTextureUnit(const Graphic3d_TextureUnit theUnit) { myTextureUnit = theUnit; }

  //! True when the texture colour is multiplied by the material colour.
  bool IsModulate() const { return myToModulate; }
  void SetModulate(const bool theToModulate) { myToModulate = theToModulate; }

  //! True when the texture repeats outside 0..1; clamped to its border otherwise.
  bool IsRepeat() const { return myToRepeat; }
  void SetRepeat(const bool theToRepeat);

  Graphic3d_TypeOfTextureFilter Filter() const { return myFilter; }
  void SetFilter(const Graphic3d_TypeOfTextureFilter theFilter);

  Graphic3d_LevelOfTextureAnisotropy AnisoFilter() const { return myAnisoLevel; }
  void SetAnisoFilter(const Graphic3d_LevelOfTextureAnisotropy theLevel);

  //! First and last mipmap levels sampled.
  Standard_Integer BaseLevel() const { return myBaseLevel; }
  Standard_Integer MaxLevel() const { return myMaxLevel; }
  //! Sets the mipmap levels; negative values become 0 and a last level
  //! below the first is raised to it.
  void SetLevelsRange(const Standard_Integer theFirstLevel, const Standard_Integer theSecondLevel);

  //! Rotation of texture coordinates, in degrees.
  Standard_ShortReal Rotation() const { return myRotAngle; }
  void SetRotation(const Standard_ShortReal theAngleDegrees) { myRotAngle = theAngleDegrees; }

  const Graphic3d_Vec2& Scale() const { return myScale; }
  void SetScale(const Graphic3d_Vec2& theScale) { myScale = theScale; }

  const Graphic3d_Vec2& Translation() const { return myTranslation; }
  void SetTranslation(const Graphic3d_Vec2& theVec) { myTranslation = theVec; }

  Graphic3d_TypeOfTextureMode GenMode() const { return myGenMode; }
  //! Plane giving the s coordinate in the plane generation modes.
  const Graphic3d_Vec4& GenPlaneS() const { return myGenPlaneS; }
  //! Plane giving the t coordinate in the plane generation modes.
  const Graphic3d_Vec4& GenPlaneT() const { return myGenPlaneT; }
  void SetGenMode(const Graphic3d_TypeOfTextureMode theMode,
                  const Graphic3d_Vec4& thePlaneS, const Graphic3d_Vec4& thePlaneT);

  //! Count of the sampling changes (starts at 1).
  unsigned int SamplerRevision() const { return mySamplerRevision; }

  QRV_DEFINE_RTTI(Graphic3d_TextureParams, Standard_Transient)

private:
  void updateSamplerRevision() { ++mySamplerRevision; }

private:
  Graphic3d_Vec4 myGenPlaneS;
  Graphic3d_Vec4 myGenPlaneT;
  Graphic3d_Vec2 myScale;
  Graphic3d_Vec2 myTranslation;
  unsigned int mySamplerRevision;
  Graphic3d_TextureUnit myTextureUnit;
  Graphic3d_TypeOfTextureFilter myFilter;
  Graphic3d_LevelOfTextureAnisotropy myAnisoLevel;
  Graphic3d_TypeOfTextureMode myGenMode;
  Standard_Integer myBaseLevel;
  Standard_Integer myMaxLevel;
  Standard_ShortReal myRotAngle;
  bool myToModulate;
  bool myToRepeat;
};

#endif
