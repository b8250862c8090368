#ifndef JtAttribute_Base_HeaderFile
#define JtAttribute_Base_HeaderFile

#include "JtData_Object.h"

//! Base of the scene-graph attributes of a node's attribute list.
class JtAttribute_Base : public JtData_Object
{
  QRV_DEFINE_RTTI(JtAttribute_Base, JtData_Object)
public:
  unsigned char ObjectBaseType() const override { return 3; }
};

//! Geometric transform: the 4 x 4 matrix in stored row-vector order.
class JtAttribute_GeometricTransform : public JtAttribute_Base
{
  QRV_DEFINE_RTTI(JtAttribute_GeometricTransform, JtAttribute_Base)
  JTDATA_DECLARE_CLASSINFO
public:
  JtAttribute_GeometricTransform();
  const double* Matrix() const { return myMatrix; }
  double* ChangeMatrix() { return myMatrix; }

private:
  double myMatrix[16];
};

//! Material: ambient, diffuse, specular and emission colours, shininess,
//! reflectivity and bumpiness.
class JtAttribute_Material : public JtAttribute_Base
{
  QRV_DEFINE_RTTI(JtAttribute_Material, JtAttribute_Base)
  JTDATA_DECLARE_CLASSINFO
public:
  float Colors[4][4] = {};
  float Shininess = 0.0f;
  float Reflectivity = 0.0f;
  float Bumpiness = 0.0f;
};

#endif
