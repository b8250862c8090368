#ifndef VelkDynamicsCollisionPlane_HeaderFile
#define VelkDynamicsCollisionPlane_HeaderFile

#include <VelkDynamicsCollisionShape.h>

#include <gp_Pln.hxx>

//! An infinite static plane (the ground).
class VelkDynamicsCollisionPlane : public VelkDynamicsCollisionShape
{
  QRV_DEFINE_RTTI(VelkDynamicsCollisionPlane, VelkDynamicsCollisionShape)
public:
  VelkDynamicsCollisionPlane();
  ~VelkDynamicsCollisionPlane() override;

  //! A plane through the origin with thePlane's normal (its point is not
  //! used: the body's placement positions it); true when built.
  bool InitPlane(const gp_Pln& thePlane);
};

#endif
