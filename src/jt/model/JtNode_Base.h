#ifndef JtNode_Base_HeaderFile
#define JtNode_Base_HeaderFile

#include "JtData_DeferredObject.h"
#include "JtData_ElementData.h"
#include "JtProperty_Base.h"

//! Scene-graph node: attributes, name, named properties and the late-loaded
//! properties that the property table gives it.
class JtNode_Base : public JtData_Object
{
  QRV_DEFINE_RTTI(JtNode_Base, JtData_Object)
  JTDATA_DECLARE_CLASSINFO
public:
  typedef JtData_DeferredObject::HandleArray ObjectVector;

  bool Read(JtData_Reader& theReader) override;
  bool Write(JtData_Writer& theWriter, ObjectIds& theIds, bool theIsReference) override;
  void BindObjects(const IdObjects& theObjects) override;
  void References(std::vector<JtData_Object*>& theObjects) const override;
  void DropReference(const JtData_Object* theObject) override;
  void Dump(std::ostream& theStream) const override;

  const ObjectVector& Attributes() const { return myAttributes; }
  //! Appends a non-null attribute.
  void AddAttribute(const quorvane::handle<JtData_Object>& theAttribute)
  {
    if (!theAttribute.IsNull())
      myAttributes.Append(theAttribute);
  }

  const TCollection_AsciiString& Name() const { return myName; }
  //! Stores theName cut before its first ';'.
  void BindName(const TCollection_AsciiString& theName) override;

  const std::vector<JtProperty_NamedProperty>& NamedProperties() const { return myProperties; }
  void AddNamedProperty(const JtProperty_NamedProperty& theProperty) { myProperties.push_back(theProperty); }

  void BindLateLoads(const LateLoadList& theLateLoads) override;
  const std::vector<quorvane::handle<JtProperty_LateLoaded>>* LateLoads() const override { return &myLateLoads; }
  void AddLateLoaded(const quorvane::handle<JtProperty_LateLoaded>& theLateLoaded) override;
  //! Hands the reader's length settings to the models of the late loads.
  void TransformLengthUnits(const JtData_Reader& theReader) override;
  unsigned char ObjectBaseType() const override { return 0; }

private:
  ObjectVector myAttributes;
  std::vector<JtProperty_NamedProperty> myProperties;
  TCollection_AsciiString myName;
  std::vector<quorvane::handle<JtProperty_LateLoaded>> myLateLoads;
};

//! Common base of group and instance nodes: they take children.
class JtNode_GroupOrInstance : public JtNode_Base
{
  QRV_DEFINE_RTTI(JtNode_GroupOrInstance, JtNode_Base)
public:
  virtual void AddChild(const quorvane::handle<JtData_Object>& theChild) = 0;
};

//! Group node: ordered children.
class JtNode_Group : public JtNode_GroupOrInstance
{
  QRV_DEFINE_RTTI(JtNode_Group, JtNode_GroupOrInstance)
  JTDATA_DECLARE_CLASSINFO
public:
  bool Read(JtData_Reader& theReader) override;
  //! With theIsReference the children are left out (a count of 0).
  bool Write(JtData_Writer& theWriter, ObjectIds& theIds, bool theIsReference) override;
  void BindObjects(const IdObjects& theObjects) override;
  void References(std::vector<JtData_Object*>& theObjects) const override;
  void DropReference(const JtData_Object* theObject) override;
  void Dump(std::ostream& theStream) const override;

  const ObjectVector& Children() const { return myChildren; }
  ObjectVector& ChangeChildren() { return myChildren; }
  //! Appends a non-null child.
  void AddChild(const quorvane::handle<JtData_Object>& theChild) override
  {
    if (!theChild.IsNull())
      myChildren.Append(theChild);
  }
  unsigned char ObjectBaseType() const override { return 1; }

private:
  ObjectVector myChildren;
};

//! Instance node: refers to one instanced object (null without a target).
class JtNode_Instance : public JtNode_GroupOrInstance
{
  QRV_DEFINE_RTTI(JtNode_Instance, JtNode_GroupOrInstance)
  JTDATA_DECLARE_CLASSINFO
public:
  bool Read(JtData_Reader& theReader) override;
  bool Write(JtData_Writer& theWriter, ObjectIds& theIds, bool theIsReference) override;
  void BindObjects(const IdObjects& theObjects) override;
  void References(std::vector<JtData_Object*>& theObjects) const override;
  void DropReference(const JtData_Object* theObject) override;
  void Dump(std::ostream& theStream) const override;

  const quorvane::handle<JtData_Object>& Object() const { return myObject; }
  void AddChild(const quorvane::handle<JtData_Object>& theChild) override { myObject = theChild; }

private:
  quorvane::handle<JtData_Object> myObject;
};

//! Level-of-detail group: one child per level.
class JtNode_LOD : public JtNode_Group
{
  QRV_DEFINE_RTTI(JtNode_LOD, JtNode_Group)
  JTDATA_DECLARE_CLASSINFO
public:
  bool Read(JtData_Reader& theReader) override;
  bool Write(JtData_Writer& theWriter, ObjectIds& theIds, bool theIsReference) override;
  void Dump(std::ostream& theStream) const override;
  short LODVersion() const { return myLODVersion; }

private:
  short myLODVersion = 0;
};

//! Level-of-detail group chosen by distance: the range limits and centre.
class JtNode_RangeLOD : public JtNode_LOD
{
  QRV_DEFINE_RTTI(JtNode_RangeLOD, JtNode_LOD)
  JTDATA_DECLARE_CLASSINFO
public:
  bool Read(JtData_Reader& theReader) override;
  bool Write(JtData_Writer& theWriter, ObjectIds& theIds, bool theIsReference) override;

  const JtData_Array<float, int>& RangeLimits() const { return myLimits; }
  JtData_Array<float, int>& ChangeRangeLimits() { return myLimits; }
  const float* Center() const { return myCenter; }

private:
  short myRangeVersion = 0;
  JtData_Array<float, int> myLimits;
  float myCenter[3] = {0.0f, 0.0f, 0.0f};
};

//! Group carrying metadata through its late-loaded properties.
class JtNode_MetaData : public JtNode_Group
{
  QRV_DEFINE_RTTI(JtNode_MetaData, JtNode_Group)
  JTDATA_DECLARE_CLASSINFO
public:
  bool Read(JtData_Reader& theReader) override;
  bool Write(JtData_Writer& theWriter, ObjectIds& theIds, bool theIsReference) override;
  void Dump(std::ostream& theStream) const override;
  int SegmentType() const override { return 4; }
};

//! Part node: a metadata group standing for one part.
class JtNode_Part : public JtNode_MetaData
{
  QRV_DEFINE_RTTI(JtNode_Part, JtNode_MetaData)
  JTDATA_DECLARE_CLASSINFO
public:
  bool Read(JtData_Reader& theReader) override;
  bool Write(JtData_Writer& theWriter, ObjectIds& theIds, bool theIsReference) override;
  void Dump(std::ostream& theStream) const override;
};

//! Base of the shape nodes: bounds and statistics of the geometry that
//! late-loaded shape elements hold.
class JtNode_Shape_Base : public JtNode_Base
{
  QRV_DEFINE_RTTI(JtNode_Shape_Base, JtNode_Base)
  JTDATA_DECLARE_CLASSINFO
public:
  bool Read(JtData_Reader& theReader) override;
  bool Write(JtData_Writer& theWriter, ObjectIds& theIds, bool theIsReference) override;
  //! Scales the box by the reader's length scale; the rest as the base.
  void TransformLengthUnits(const JtData_Reader& theReader) override;
  unsigned char ObjectBaseType() const override { return 2; }

  //! The element data, computed from the shape's elements while the stored
  //! area is negative.
  const JtData_ElementData& ElementData() const;
  JtData_ElementData& ChangeElementData() { return myData; }

private:
  mutable JtData_ElementData myData;
  int mySize = 0;
  float myCompression = 0.0f;
};

//! Shape of vertices (binding and quantization read and dropped).
class JtNode_Shape_Vertex : public JtNode_Shape_Base
{
  QRV_DEFINE_RTTI(JtNode_Shape_Vertex, JtNode_Shape_Base)
  JTDATA_DECLARE_CLASSINFO
public:
  bool Read(JtData_Reader& theReader) override;
  //! JT 8 only: fails for later targets after the shape data.
  bool Write(JtData_Writer& theWriter, ObjectIds& theIds, bool theIsReference) override;
};

class JtNode_Shape_TriStripSet : public JtNode_Shape_Vertex
{
  QRV_DEFINE_RTTI(JtNode_Shape_TriStripSet, JtNode_Shape_Vertex)
  JTDATA_DECLARE_CLASSINFO
};

//! Shape of primitives (boxes, cylinders ...) held by a primitive-set element.
class JtNode_Shape_PrimitiveSet : public JtNode_Shape_Base
{
  QRV_DEFINE_RTTI(JtNode_Shape_PrimitiveSet, JtNode_Shape_Base)
  JTDATA_DECLARE_CLASSINFO
public:
  bool Read(JtData_Reader& theReader) override;
  bool Write(JtData_Writer& theWriter, ObjectIds& theIds, bool theIsReference) override;
};

//! Partition node: the root of a file's scene graph, or a reference to a
//! file of its own whose graph Load brings in.
class JtNode_Partition : public JtNode_Group
{
  QRV_DEFINE_RTTI(JtNode_Partition, JtNode_Group)
  JTDATA_DECLARE_CLASSINFO
public:
  bool Read(JtData_Reader& theReader) override;
  bool Write(JtData_Writer& theWriter, ObjectIds& theIds, bool theIsReference) override;
  void TransformLengthUnits(const JtData_Reader& theReader) override;
  int SegmentType() const override { return 1; }

  const TCollection_AsciiString& FileName() const { return myFileName; }
  void SetFileName(const TCollection_AsciiString& theName) { myFileName = theName; }
  const JtData_Model* ReferencingModel() const { return myReferencing; }
  const quorvane::handle<JtData_Model>& ChildModel() const { return myChildModel; }

  //! The element data; computed from the shapes below while the area is negative.
  const JtData_ElementData& ElementData() const;

  //! Reads the partition's own file and takes its root's children. The
  //! name resolves against the referencing file's folder ('\\' read as a
  //! separator); a file already open above, or a chain deeper than the
  //! nesting limit, is refused.
  bool Load(const quorvane::handle<NCollection_BaseAllocator>& theAllocator,
            const quorvane::handle<Message_ProgressIndicator>& theProgress);
  //! Releases the children; the child model stays for a later Load.
  void Unload() { ChangeChildren().Clear(); }

  //! The path up to and including its last '\\' or, without one, its last
  //! '/'; empty when it has neither.
  static TCollection_AsciiString getDirectory(const TCollection_AsciiString& thePath);

private:
  const JtData_Model* myReferencing = nullptr;
  quorvane::handle<JtData_Model> myChildModel;
  TCollection_AsciiString myFileName;
  mutable JtData_ElementData myData;
};

#endif
