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
  bool Read(JtData_Reader& theReader) override;
  bool Write(JtData_Writer& theWriter, ObjectIds& theIds, bool theIsReference) override;
  int LevelOfDetail() const { return myLevel; }
  void SetLevelOfDetail(int theLevel) { myLevel = theLevel; }
  unsigned char ObjectBaseType() const override { return 4; }
  int SegmentType() const override { return myLevel < 0 ? 7 : (myLevel > 9 ? 16 : 7 + myLevel); }

private:
  int myLevel = 0;
};

//! Vertex-based shape LOD: three indices per triangle, the coordinates (in
//! the system length unit) and none or one normal per vertex.
class JtElement_ShapeLOD_Vertex : public JtElement_ShapeLOD_Base
{
  QRV_DEFINE_RTTI(JtElement_ShapeLOD_Vertex, JtElement_ShapeLOD_Base)
  JTDATA_DECLARE_CLASSINFO
public:
  typedef JtData_Array<JtData_Tuple<float, 3>, int> Tuples;

  bool Read(JtData_Reader& theReader) override { return readVertexShapeLODData(theReader, false); }
  bool Write(JtData_Writer& theWriter, ObjectIds& theIds, bool theIsReference) override;

  JtData_Array<int, int>& ChangeIndices() { return myIndices; }
  const JtData_Array<int, int>& Indices() const { return myIndices; }
  Tuples& ChangeCoords() { return myCoords; }
  const Tuples& Coords() const { return myCoords; }
  Tuples& ChangeNormals() { return myNormals; }
  const Tuples& Normals() const { return myNormals; }

protected:
  //! Empties the arrays, reads the vertex shape data and, when
  //! theTopological, the topologically compressed mesh of JT 9 and 10.
  bool readVertexShapeLODData(JtData_Reader& theReader, bool theTopological);
  bool readTopologicallyCompressedData(JtData_Reader& theReader);
  bool readVertexBasedShapeCompressedRepData(JtData_Reader& theReader);
  bool writeVertexShapeLODData(JtData_Writer& theWriter);
  bool writeVertexBasedShapeCompressedRepData(JtData_Writer& theWriter);
  //! Multiplies the coordinates by the model's length scale.
  void scaleCoords(const JtData_Reader& theReader);
  //! True when every index names a coordinate (a normal when there are
  //! only normals) and the normals are none or one per vertex.
  bool checkIndices() const;

private:
  JtData_Array<int, int> myIndices;
  Tuples myCoords;
  Tuples myNormals;
};

//! The tri-strip set LOD element: strips turned into triangles on reading.
class JtElement_ShapeLOD_TriStripSet : public JtElement_ShapeLOD_Vertex
{
  QRV_DEFINE_RTTI(JtElement_ShapeLOD_TriStripSet, JtElement_ShapeLOD_Vertex)
  JTDATA_DECLARE_CLASSINFO
public:
  bool Read(JtData_Reader& theReader) override;
  bool Write(JtData_Writer& theWriter, ObjectIds& theIds, bool theIsReference) override;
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
