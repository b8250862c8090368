#ifndef JtProperty_Base_HeaderFile
#define JtProperty_Base_HeaderFile

#include "JtData_Model.h"

//! Property atom base: version and state flags, both zero in a new atom.
class JtProperty_Base : public JtData_Object
{
  QRV_DEFINE_RTTI(JtProperty_Base, JtData_Object)
  JTDATA_DECLARE_CLASSINFO
public:
  bool Read(JtData_Reader& theReader) override;
  bool Write(JtData_Writer& theWriter, ObjectIds& theIds, bool theIsReference) override;
  short Version() const { return myVersion; }
  unsigned int StateFlags() const { return myStateFlags; }

protected:
  short myVersion = 0;
  unsigned int myStateFlags = 0;
};

//! String property atom: UTF-8 text.
class JtProperty_String : public JtProperty_Base
{
  QRV_DEFINE_RTTI(JtProperty_String, JtProperty_Base)
  JTDATA_DECLARE_CLASSINFO
public:
  bool Read(JtData_Reader& theReader) override;
  bool Write(JtData_Writer& theWriter, ObjectIds& theIds, bool theIsReference) override;
  const TCollection_AsciiString& Value() const { return myValue; }
  void BindValue(const TCollection_AsciiString& theValue) { myValue = theValue; }

private:
  TCollection_AsciiString myValue;
};

//! Late-loaded property atom: the model holding a segment, the segment and
//! the element read from it (null until loaded).
class JtProperty_LateLoaded : public JtProperty_Base
{
  QRV_DEFINE_RTTI(JtProperty_LateLoaded, JtProperty_Base)
  JTDATA_DECLARE_CLASSINFO
public:
  JtProperty_LateLoaded() {}
  explicit JtProperty_LateLoaded(const quorvane::handle<JtData_Model>& theModel) : myModel(theModel) {}

  //! Reads the reference and finds the segment in the file or its parents.
  bool Read(JtData_Reader& theReader) override;
  //! The segment reference under its model's GUID; fails without a payload.
  bool Write(JtData_Writer& theWriter, ObjectIds& theIds, bool theIsReference) override;

  //! Reads the referenced segment's first element into the payload.
  bool Load(const quorvane::handle<NCollection_BaseAllocator>& theAllocator,
            const quorvane::handle<Message_ProgressIndicator>& theProgress, JtData_SharedIStream* theStream);

  const quorvane::handle<JtData_Model>& Model() const { return myModel; }
  void SetModel(const quorvane::handle<JtData_Model>& theModel) { myModel = theModel; }
  const JtData_Model::SegmentInfo& Segment() const { return mySegment; }
  void SetSegment(const JtData_Model::SegmentInfo& theSegment) { mySegment = theSegment; }
  int SegmentTypeRead() const { return mySegmentType; }
  const Jt_GUID& SegmentGUID() const { return mySegmentGuid; }
  const quorvane::handle<JtData_Object>& Payload() const { return myPayload; }
  void SetPayload(const quorvane::handle<JtData_Object>& thePayload) { myPayload = thePayload; }
  unsigned char ObjectBaseType() const override { return 8; }

private:
  quorvane::handle<JtData_Model> myModel;
  JtData_Model::SegmentInfo mySegment;
  Jt_GUID mySegmentGuid;
  int mySegmentType = 0;
  quorvane::handle<JtData_Object> myPayload;
};

//! One named property of a node: key atom, then value atom.
struct JtProperty_NamedProperty
{
  quorvane::handle<JtProperty_Base> Key;
  quorvane::handle<JtProperty_Base> Value;
};

#endif
