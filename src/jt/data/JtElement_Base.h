#ifndef JtElement_Base_HeaderFile
#define JtElement_Base_HeaderFile

#include "JtData_Array.h"
#include "JtData_Object.h"

//! Base of the shape level-of-detail elements; their segment type is 7 plus
//! the level of detail, at most 16.
class JtElement_ShapeLOD_Base : public JtData_Object
{
  QRV_DEFINE_RTTI(JtElement_ShapeLOD_Base, JtData_Object)
  JTDATA_DECLARE_CLASSINFO
public:
  int LevelOfDetail() const { return myLevel; }
  void SetLevelOfDetail(int theLevel) { myLevel = theLevel; }
  unsigned char ObjectBaseType() const override { return 4; }
  int SegmentType() const override { return myLevel < 0 ? 7 : (myLevel > 9 ? 16 : 7 + myLevel); }

private:
  int myLevel = 0;
};

//! Vertex-based shape LOD: three indices per triangle and the coordinates.
class JtElement_ShapeLOD_Vertex : public JtElement_ShapeLOD_Base
{
  QRV_DEFINE_RTTI(JtElement_ShapeLOD_Vertex, JtElement_ShapeLOD_Base)
  JTDATA_DECLARE_CLASSINFO
public:
  JtData_Array<int, int>& ChangeIndices() { return myIndices; }
  const JtData_Array<int, int>& Indices() const { return myIndices; }
  JtData_Array<JtData_Tuple<float, 3>, int>& ChangeCoords() { return myCoords; }
  const JtData_Array<JtData_Tuple<float, 3>, int>& Coords() const { return myCoords; }

private:
  JtData_Array<int, int> myIndices;
  JtData_Array<JtData_Tuple<float, 3>, int> myCoords;
};

class JtElement_ShapeLOD_TriStripSet : public JtElement_ShapeLOD_Vertex
{
  QRV_DEFINE_RTTI(JtElement_ShapeLOD_TriStripSet, JtElement_ShapeLOD_Vertex)
  JTDATA_DECLARE_CLASSINFO
};

class JtElement_Shape_PrimitiveSet : public JtElement_ShapeLOD_Base
{
  QRV_DEFINE_RTTI(JtElement_Shape_PrimitiveSet, JtElement_ShapeLOD_Base)
  JTDATA_DECLARE_CLASSINFO
};

//! Metadata and exact-geometry elements: kept as types only.
class JtElement_MetaData_PMIManager : public JtData_Object
{
  QRV_DEFINE_RTTI(JtElement_MetaData_PMIManager, JtData_Object)
  JTDATA_DECLARE_CLASSINFO
public:
  int SegmentType() const override { return 3; }
};

class JtElement_MetaData_PropertyProxy : public JtData_Object
{
  QRV_DEFINE_RTTI(JtElement_MetaData_PropertyProxy, JtData_Object)
  JTDATA_DECLARE_CLASSINFO
public:
  int SegmentType() const override { return 4; }
};

class JtElement_XTBRep : public JtData_Object
{
  QRV_DEFINE_RTTI(JtElement_XTBRep, JtData_Object)
  JTDATA_DECLARE_CLASSINFO
public:
  int SegmentType() const override { return 17; }
};

#endif
