#ifndef JtData_Object_HeaderFile
#define JtData_Object_HeaderFile

#include "Jt_GUID.h"

#include <NCollection_BaseAllocator.hxx>
#include <NCollection_DataMap.hxx>
#include <NCollection_IndexedDataMap.hxx>
#include <NCollection_List.hxx>
#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>
#include <TCollection_AsciiString.hxx>

#include <iosfwd>
#include <vector>

class JtData_Object;
class JtData_Reader;
class JtData_Writer;
class JtProperty_LateLoaded;

template <class TheRoot>
class JtData_ClassInfo;

//! The class info of a JT class: its type GUID, its display name and the
//! factories of empty objects. The registry maps type GUIDs to class infos.
template <>
class JtData_ClassInfo<JtData_Object>
{
public:
  typedef NCollection_DataMap<Jt_GUID, const JtData_ClassInfo<JtData_Object>*, Jt_GUID> Registry;

  JtData_ClassInfo(const char* theGuid, const char* theName) : myGuid(theGuid), myName(theName) {}

  //! A new empty object from the kernel's common allocator.
  virtual JtData_Object* CreateObject() const = 0;
  //! A new empty object from theAllocator; null when the allocator fails.
  virtual JtData_Object* CreateObject(const quorvane::handle<NCollection_BaseAllocator>& theAllocator) const = 0;
  virtual Jt_GUID TypeGUID() const { return myGuid; }
  virtual const char* TypeName() const { return myName; }
  virtual ~JtData_ClassInfo() {}

  //! The process-wide registry. Bind and look up through Register and Find,
  //! which serialise concurrent first registrations.
  static Registry& DerivedClasses();

  //! Binds theInfo under its GUID, replacing an earlier binding.
  static void Register(const JtData_ClassInfo<JtData_Object>* theInfo);

  //! The class info registered under theGuid, or null.
  static const JtData_ClassInfo<JtData_Object>* Find(const Jt_GUID& theGuid);

private:
  Jt_GUID myGuid;
  const char* myName;
};

//! Class info of T: creates T with its default constructor through the
//! allocator-aware operator new, and registers itself when built.
template <class T, class TheRoot>
class JtData_ClassInfoT : public JtData_ClassInfo<TheRoot>
{
public:
  JtData_ClassInfoT(const char* theGuid, const char* theName) : JtData_ClassInfo<TheRoot>(theGuid, theName)
  {
    JtData_ClassInfo<TheRoot>::Register(this);
  }

  TheRoot* CreateObject() const override { return new T(); }

  TheRoot* CreateObject(const quorvane::handle<NCollection_BaseAllocator>& theAllocator) const override
  {
    return new (theAllocator) T();
  }
};

//! Declares the class-info members of a registered JT class.
#define JTDATA_DECLARE_CLASSINFO                                                                   \
public:                                                                                            \
  static const JtData_ClassInfo<JtData_Object>* getStaticClassInfo();                             \
  const JtData_ClassInfo<JtData_Object>* GetClassInfo() const override { return getStaticClassInfo(); } \
                                                                                                   \
private:

//! Defines getStaticClassInfo of Class: built and registered on first call.
#define JTDATA_IMPLEMENT_CLASSINFO(Class, GuidText, DisplayName)                                  \
  const JtData_ClassInfo<JtData_Object>* Class::getStaticClassInfo()                              \
  {                                                                                                \
    static const JtData_ClassInfoT<Class, JtData_Object> THE_INFO(GuidText, DisplayName);         \
    return &THE_INFO;                                                                              \
  }

//! The root of every JT element: nodes, attributes, property atoms, shape
//! and metadata elements. Objects are allocated from a kernel allocator
//! whose handle is kept in front of the object and return to it when the
//! last handle goes.
class JtData_Object : public Standard_Transient
{
  QRV_DEFINE_RTTI(JtData_Object, Standard_Transient)
public:
  typedef NCollection_IndexedDataMap<quorvane::handle<JtData_Object>, int> ObjectIds;
  typedef NCollection_DataMap<int, quorvane::handle<JtData_Object>> IdObjects;
  typedef NCollection_List<quorvane::handle<JtProperty_LateLoaded>> LateLoadList;
  typedef NCollection_List<quorvane::handle<JtData_Object>> ObjectList;

  JtData_Object() {}

  void Delete() const override;

  //! Reads the element data that follow the element header.
  virtual bool Read(JtData_Reader& theReader);
  //! Scales stored lengths by the reader's model scale.
  virtual void TransformLengthUnits(const JtData_Reader& theReader);
  //! Writes the element data; theIsReference marks a nested partition
  //! written as a reference from its parent file.
  virtual bool Write(JtData_Writer& theWriter, ObjectIds& theIds, bool theIsReference);
  virtual void Dump(std::ostream& theStream) const;
  //! Replaces object ids read from the file by the objects of the segment.
  virtual void BindObjects(const IdObjects& theObjects);
  //! Appends the graph objects this one holds (attributes, children, the
  //! instanced object) to theObjects.
  virtual void References(std::vector<JtData_Object*>& theObjects) const;
  //! Lets go of every reference this object holds to theObject.
  virtual void DropReference(const JtData_Object* theObject);
  virtual void BindLateLoads(const LateLoadList& theLateLoads);
  //! The object's contiguous vector of late-loaded properties, or null.
  virtual const std::vector<quorvane::handle<JtProperty_LateLoaded>>* LateLoads() const;
  virtual void AddLateLoaded(const quorvane::handle<JtProperty_LateLoaded>& theLateLoaded);
  virtual void BindName(const TCollection_AsciiString& theName);
  //! The object base type byte of element headers.
  virtual unsigned char ObjectBaseType() const;
  //! The JT segment type of a segment rooted at this object.
  virtual int SegmentType() const;
  virtual const JtData_ClassInfo<JtData_Object>* GetClassInfo() const;

  //! The class info of the end-of-elements marker.
  static const JtData_ClassInfo<JtData_Object>* getStaticClassInfo();
  static const JtData_ClassInfo<JtData_Object>* ClassInfo() { return getStaticClassInfo(); }

  //! Objects from the kernel's common allocator.
  static void* operator new(size_t theSize);
  //! Objects from theAllocator; null when it gives no memory.
  static void* operator new(size_t theSize,
                             const quorvane::handle<NCollection_BaseAllocator>& theAllocator) noexcept;
  static void operator delete(void* theAddress);
  static void operator delete(void* theAddress, const quorvane::handle<NCollection_BaseAllocator>&);
};

#endif
