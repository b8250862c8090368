#ifndef BinMDF_ADriver_HeaderFile
#define BinMDF_ADriver_HeaderFile

#include <BinMDF_Archive.hxx>
#include <Message_Messenger.hxx>
#include <TCollection_AsciiString.hxx>
#include <TDF_Attribute.hxx>

//! Stores and retrieves the attributes of one kind (SourceType) in the
//! kernel's documents. Subclasses describe the attribute's fields through
//! an archive; the binary (XBF) and XML documents share the drivers.
class BinMDF_ADriver : public Standard_Transient
{
  QRV_DEFINE_RTTI(BinMDF_ADriver, Standard_Transient)
public:
  //! A new attribute of the kind, to be filled by Paste.
  virtual quorvane::handle<TDF_Attribute> NewEmpty() const = 0;

  //! The attribute type stored (that of NewEmpty()).
  const quorvane::handle<Standard_Type>& SourceType() const;
  //! The name the type is stored under.
  const TCollection_AsciiString& TypeName() const;

  //! Fills theTarget, a NewEmpty() attribute not yet on a label, from
  //! theSource; false (with the reason in theSource) on bad data.
  virtual Standard_Boolean Paste(BinMDF_Archive& theSource, const quorvane::handle<TDF_Attribute>& theTarget) const = 0;

  //! Writes theSource into theTarget.
  virtual void Paste(const quorvane::handle<TDF_Attribute>& theSource, BinMDF_Archive& theTarget) const = 0;

  const quorvane::handle<Message_Messenger>& MessageDriver() const { return myMessenger; }

protected:
  explicit BinMDF_ADriver(const quorvane::handle<Message_Messenger>& theMessenger) : myMessenger(theMessenger) {}

private:
  quorvane::handle<Message_Messenger> myMessenger;
  mutable quorvane::handle<Standard_Type> myType;
  mutable TCollection_AsciiString myTypeName;
};

#endif
