#ifndef CDM_Application_HeaderFile
#define CDM_Application_HeaderFile

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>
#include <TCollection_AsciiString.hxx>
#include <TCollection_ExtendedString.hxx>

class CDM_Document;
class Message_Messenger;

//! An application owning documents.
class CDM_Application : public Standard_Transient
{
  QRV_DEFINE_RTTI(CDM_Application, Standard_Transient)
public:
  //! Where the application reports (the default messenger unless overridden).
  virtual quorvane::handle<Message_Messenger> MessageDriver();
  //! Called around changes of a document's shared state.
  virtual void BeginOfUpdate(const quorvane::handle<CDM_Document>& theDocument) { (void)theDocument; }
  virtual void EndOfUpdate(const quorvane::handle<CDM_Document>& theDocument,
                           const Standard_Boolean theStatus,
                           const TCollection_ExtendedString& theMessage)
  {
    (void)theDocument;
    (void)theStatus;
    (void)theMessage;
  }
  virtual TCollection_ExtendedString Name() const;
  virtual TCollection_AsciiString Version() const;

protected:
  CDM_Application() {}
};

#endif
