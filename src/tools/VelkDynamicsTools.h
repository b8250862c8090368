#ifndef VelkDynamicsTools_HeaderFile
#define VelkDynamicsTools_HeaderFile

#include <LinearMath/btTransform.h>
#include <gp_Quaternion.hxx>
#include <gp_Trsf.hxx>

//! Conversions between kernel placements and the physics library's; the
//! physics side has no scale, so a scaled placement loses its scale.
namespace VelkDynamicsTools
{
  inline btTransform toBtTransform(const gp_Trsf& theTrsf)
  {
    const gp_Quaternion aRot = theTrsf.GetRotation();
    const gp_XYZ& aMove = theTrsf.TranslationPart();
    return btTransform(btQuaternion(btScalar(aRot.X()), btScalar(aRot.Y()), btScalar(aRot.Z()), btScalar(aRot.W())),
                       btVector3(btScalar(aMove.X()), btScalar(aMove.Y()), btScalar(aMove.Z())));
  }

  inline gp_Trsf fromBtTransform(const btTransform& theTrsf)
  {
    const btQuaternion aRot = theTrsf.getRotation();
    const btVector3& aMove = theTrsf.getOrigin();
    gp_Trsf aTrsf;
    aTrsf.SetTransformation(gp_Quaternion(aRot.x(), aRot.y(), aRot.z(), aRot.w()), gp_Vec(aMove.x(), aMove.y(), aMove.z()));
    return aTrsf;
  }
} // namespace VelkDynamicsTools

#endif
