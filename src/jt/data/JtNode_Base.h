#ifndef JtNode_Base_HeaderFile
#define JtNode_Base_HeaderFile

#include "JtProperty_Base.h"

//! Scene-graph node: attributes, name, named properties and the late-loaded
//! properties that the property table gives it.
class JtNode_Base : public JtData_Object
{
  QRV_DEFINE_RTTI(JtNode_Base, JtData_Object)
  JTDATA_DECLARE_CLASSINFO
public:
  typedef std::vector<quorvane::handle<JtData_Object>> ObjectVector;

  const ObjectVector& Attributes() const { return myAttributes; }
  void AddAttribute(const quorvane::handle<JtData_Object>& theAttribute) { myAttributes.push_back(theAttribute); }

  const TCollection_AsciiString& Name() const { return myName; }
  //! Stores theName cut before its first ';'.
  void BindName(const TCollection_AsciiString& theName) override;

  const std::vector<JtProperty_NamedProperty>& NamedProperties() const { return myProperties; }
  void AddNamedProperty(const JtProperty_NamedProperty& theProperty) { myProperties.push_back(theProperty); }

  void BindLateLoads(const LateLoadList& theLateLoads) override;
  const std::vector<quorvane::handle<JtProperty_LateLoaded>>* LateLoads() const override { return &myLateLoads; }
  void AddLateLoaded(const quorvane::handle<JtProperty_LateLoaded>& theLateLoaded) override;
  unsigned char ObjectBaseType() const override { return 0; }

private:
  ObjectVector myAttributes;
  TCollection_AsciiString myName;
  std::vector<JtProperty_NamedProperty> myProperties;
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
  const ObjectVector& Children() const { return myChildren; }
  ObjectVector& ChangeChildren() { return myChildren; }
  void AddChild(const quorvane::handle<JtData_Object>& theChild) override { myChildren.push_back(theChild); }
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
  const quorvane::handle<JtData_Object>& Object() const { return myObject; }
  void AddChild(const quorvane::handle<JtData_Object>& theChild) override { myObject = theChild; }

private:
  quorvane::handle<JtData_Object> myObject;
};

//! Partition node: the root of a file's scene graph, or a reference to a
//! nested file.
class JtNode_Partition : public JtNode_Group
{
  QRV_DEFINE_RTTI(JtNode_Partition, JtNode_Group)
  JTDATA_DECLARE_CLASSINFO
public:
  const TCollection_AsciiString& FileName() const { return myFileName; }
  void SetFileName(const TCollection_AsciiString& theName) { myFileName = theName; }
  int SegmentType() const override { return 1; }

  //! The path up to and including its last '\\' or, without one, its last
  //! '/'; empty when it has neither.
  static TCollection_AsciiString getDirectory(const TCollection_AsciiString& thePath);

private:
  TCollection_AsciiString myFileName;
};

#define JTNODE_GROUP_CLASS(Class, Base)   \
  class Class : public Base               \
  {                                       \
    QRV_DEFINE_RTTI(Class, Base)          \
    JTDATA_DECLARE_CLASSINFO              \
  };

JTNODE_GROUP_CLASS(JtNode_LOD, JtNode_Group)
JTNODE_GROUP_CLASS(JtNode_RangeLOD, JtNode_LOD)
JTNODE_GROUP_CLASS(JtNode_MetaData, JtNode_Group)
JTNODE_GROUP_CLASS(JtNode_Part, JtNode_MetaData)

//! Base of the shape nodes.
class JtNode_Shape_Base : public JtNode_Base
{
  QRV_DEFINE_RTTI(JtNode_Shape_Base, JtNode_Base)
  JTDATA_DECLARE_CLASSINFO
public:
  unsigned char ObjectBaseType() const override { return 2; }
};

JTNODE_GROUP_CLASS(JtNode_Shape_Vertex, JtNode_Shape_Base)
JTNODE_GROUP_CLASS(JtNode_Shape_TriStripSet, JtNode_Shape_Vertex)
JTNODE_GROUP_CLASS(JtNode_Shape_PrimitiveSet, JtNode_Shape_Base)

#undef JTNODE_GROUP_CLASS

#endif
