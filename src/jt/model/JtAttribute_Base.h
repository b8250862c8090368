#ifndef JtAttribute_Base_HeaderFile
#define JtAttribute_Base_HeaderFile

#include "JtData_Object.h"

class gp_Trsf;

//! Base of the scene-graph attributes of a node's attribute list: version,
//! state flags, field inhibit and final flags.
class JtAttribute_Base : public JtData_Object
{
  QRV_DEFINE_RTTI(JtAttribute_Base, JtData_Object)
public:
  bool Read(JtData_Reader& theReader) override;
  bool Write(JtData_Writer& theWriter, ObjectIds& theIds, bool theIsReference) override;
  unsigned char ObjectBaseType() const override { return 3; }

private:
  short myVersion = 0;
  unsigned char myStateFlags = 0;
  unsigned int myInhibitFlags = 0;
  unsigned int myFinalFlags = 0;
};

//! Geometric transform: the 4 x 4 matrix in stored row-vector order
//! (elements 12, 13, 14 the translation).
class JtAttribute_GeometricTransform : public JtAttribute_Base
{
  QRV_DEFINE_RTTI(JtAttribute_GeometricTransform, JtAttribute_Base)
  JTDATA_DECLARE_CLASSINFO
public:
  JtAttribute_GeometricTransform();
  bool Read(JtData_Reader& theReader) override;
  bool Write(JtData_Writer& theWriter, ObjectIds& theIds, bool theIsReference) override;
  //! Scales the translation by the reader's length scale.
  void TransformLengthUnits(const JtData_Reader& theReader) override;

  const double* Matrix() const { return myMatrix; }
  double* ChangeMatrix() { return myMatrix; }

  //! The kernel transformation; false, leaving theTrsf the identity, for a
  //! singular or non-finite matrix.
  bool GetTrsf(gp_Trsf& theTrsf) const;
  void SetTrsf(const gp_Trsf& theTrsf);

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
  bool Read(JtData_Reader& theReader) override;
  bool Write(JtData_Writer& theWriter, ObjectIds& theIds, bool theIsReference) override;
  bool IsEqual(const JtAttribute_Material& theOther) const;

  float Colors[4][4] = {};
  float Shininess = 0.0f;
  float Reflectivity = 0.0f;
  float Bumpiness = 0.0f;
};

#endif
