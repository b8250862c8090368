#ifndef XtData_Object_HeaderFile
#define XtData_Object_HeaderFile

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

#include <iosfwd>

class Interface_EntityIterator;
class XtData_Field;
class XtData_Reader;
class XtData_Writer;
class XtFile_Node;

//! The base of every XT entity: the node index it carries in the file and
//! the four operations through which the model reads, writes, walks and
//! releases it.
class XtData_Object : public Standard_Transient
{
  QRV_DEFINE_RTTI(XtData_Object, Standard_Transient)
public:
  XtData_Object() : myIndex(0) {}

  //! The node type of the class; -1 for the bases.
  virtual int GetTypeNumber() const { return -1; }

  //! Adds the entities this one refers to; nothing by default.
  virtual void OwnShared(Interface_EntityIterator& theIterator) const;

  //! Drops the references that can close a cycle; nothing by default.
  virtual void ClearPointers() {}

  //! Points theField at the member that keeps field theFieldId; by default
  //! the field is cleared, so that its values are read and dropped.
  virtual void SetField(int theFieldId, XtData_Field& theField) const;

  int Index() const { return myIndex; }
  void SetIndex(int theIndex) { myIndex = theIndex; }

  //! Reads the node (length word, index, fields) with theNode's description.
  bool Read(XtData_Reader& theReader, const quorvane::handle<XtFile_Node>& theNode);

  //! Writes the node in text form with theNode's description.
  bool Write(XtData_Writer& theWriter, const quorvane::handle<XtFile_Node>& theNode) const;

  //! Writes the node name, " #", the index and one line per field id of
  //! the node-name record.
  void Dump(std::ostream& theStream) const;

private:
  int myIndex;
};

#endif
