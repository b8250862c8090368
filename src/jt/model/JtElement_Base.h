#ifndef JtElement_Base_HeaderFile
#define JtElement_Base_HeaderFile

#include "JtData_Array.h"
#include "JtData_Object.h"
#include "JtElement_MetaData_PMIManager.h"
#include "JtElement_MetaData_PropertyProxy.h"

#include <iosfwd>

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

//! The primitive-set shape element: analytic primitives (0 box, 1
//! cylinder, 2 pyramid, 3 sphere, 4 tri-prism), each with three parameter
//! records. The first two records, and a cylinder's third, are lengths in
//! the system length unit.
class JtElement_Shape_PrimitiveSet : public JtData_Object
{
  QRV_DEFINE_RTTI(JtElement_Shape_PrimitiveSet, JtData_Object)
  JTDATA_DECLARE_CLASSINFO
public:
  typedef JtData_Tuple<float, 3> Tuple3;
  typedef JtData_Tuple<float, 4> Tuple4;

  bool Read(JtData_Reader& theReader) override;
  bool Write(JtData_Writer& theWriter, ObjectIds& theIds, bool theIsReference) override;
  void Dump(std::ostream& theStream) const override;
  unsigned char ObjectBaseType() const override { return 4; }
  int SegmentType() const override { return 6; }

  const JtData_Array<int, int>& PrimitiveTypes() const { return myTypes; }
  JtData_Array<int, int>& ChangePrimitiveTypes() { return myTypes; }
  //! The records of primitive theIndex; an index outside the kinds gives
  //! zeros instead of reading outside the lists.
  const Tuple3& Params1(int theIndex) const { return entry(myParams1, theIndex); }
  const Tuple3& Params2(int theIndex) const { return entry(myParams2, theIndex); }
  const Tuple4& Params3(int theIndex) const { return entry(myParams3, theIndex); }
  JtData_Array<Tuple3, int>& ChangeParams1() { return myParams1; }
  JtData_Array<Tuple3, int>& ChangeParams2() { return myParams2; }
  JtData_Array<Tuple4, int>& ChangeParams3() { return myParams3; }

protected:
  bool readLossyQuantizedPrimitiveSetData(JtData_Reader& theReader, int theColorBinding, int theBits);
  bool readLosslessCompressedPrimitiveSetData(JtData_Reader& theReader, int theColorBinding);
  bool writeLosslessCompressedPrimitiveSetData(JtData_Writer& theWriter);

private:
  template <class T>
  static const T& entry(const JtData_Array<T, int>& theList, int theIndex)
  {
    static const T THE_ZERO = {};
    return theIndex >= 0 && theIndex < theList.Count() ? theList[theIndex] : THE_ZERO;
  }
  //! Multiplies the lengths of primitive theIndex by the model's scale.
  void scale(const JtData_Reader& theReader, int theIndex);

  JtData_Array<int, int> myTypes;
  JtData_Array<Tuple3, int> myParams1;
  JtData_Array<Tuple3, int> myParams2;
  JtData_Array<Tuple4, int> myParams3;
};

//! The carrier of an embedded XT B-rep: its version numbers are kept, its
//! payload is handed to readData and not kept (the XT reader reads XT
//! files of their own).
class JtElement_XTBRep : public JtData_Object
{
  QRV_DEFINE_RTTI(JtElement_XTBRep, JtData_Object)
  JTDATA_DECLARE_CLASSINFO
public:
  bool Read(JtData_Reader& theReader) override;
  bool Write(JtData_Writer& theWriter, ObjectIds& theIds, bool theIsReference) override;
  void Dump(std::ostream& theStream) const override;

  //! The three version numbers (the third from JT 9 on).
  const int* Versions() const { return myVersions; }

protected:
  //! Receives the payload of theSize bytes at theStream's position: skips it.
  virtual bool readData(std::istream& theStream, int theSize);

private:
  int myVersions[3] = {0, 0, 0};
};

#endif
