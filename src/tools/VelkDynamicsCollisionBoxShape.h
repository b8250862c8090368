#ifndef VelkDynamicsCollisionBoxShape_HeaderFile
#define VelkDynamicsCollisionBoxShape_HeaderFile

#include <VelkDynamicsCollisionShape.h>

#include <Bnd_Box.hxx>
#include <Bnd_OBB.hxx>

//! Box shape placed at the centre (and along the axes) of a bounding box.
class VelkDynamicsCollisionBoxShape : public VelkDynamicsCollisionShape
{
  QRV_DEFINE_RTTI(VelkDynamicsCollisionBoxShape, VelkDynamicsCollisionShape)
public:
  //! From an axis-aligned box; a void box gives no shape.
  explicit VelkDynamicsCollisionBoxShape(const Bnd_Box& theBox);
  //! From an oriented box; a void box gives no shape.
  explicit VelkDynamicsCollisionBoxShape(const Bnd_OBB& theBox);

  const gp_Trsf& Location() const override { return myPlacement; }

private:
  void init(const gp_XYZ& theHalfSize);

private:
  gp_Trsf myPlacement;
};

#endif
