#ifndef ZelImportShape_HeaderFile
#define ZelImportShape_HeaderFile

#include <ZelImport.h>

#include <IGESData_IGESModel.hxx>
#include <Resource_FormatType.hxx>
#include <XSControl_WorkSession.hxx>

#include <functional>

class XSControl_Reader;

//! Reads the B-Rep exchange formats into the importer's document: the
//! kernel's B-Rep files and XCAF documents, STEP and IGES through the
//! kernel's translators, DXF, Parasolid XT and ACIS through the exchange
//! components. Stored light sources of a read document become a light
//! configuration of the document.
class ZelImportShape : public ZelImport
{
  QRV_DEFINE_RTTI(ZelImportShape, ZelImport)
public:
  //! Sets the reading options of the translators; once, at start.
  static void StaticInit();

  ZelImportShape() {}

  //! Appends the header of a STEP model to theProps: authors, originating
  //! system, organisations, pre-processor and descriptions (texts from
  //! theCodePage; list values trimmed, empty ones skipped, joined by lines).
  //! All five are appended, empty when theModel is no STEP model.
  static void FillStepHeaderProperties(const quorvane::handle<Interface_InterfaceModel>& theModel,
                                       const Resource_FormatType theCodePage, FileProperties& theProps);
  //! Appends the global and start sections of an IGES model to theProps.
  static void FillIgesHeaderProperties(const quorvane::handle<IGESData_IGESModel>& theModel, FileProperties& theProps);

  //! Reports the check lists of a translation session, then frees its
  //! transfer data. theWord starts the titles ("STEP", "IGES" ...).
  static void clearSession(const quorvane::handle<XSControl_WorkSession>& theSession,
                           const TCollection_AsciiString& theWord,
                           const TCollection_AsciiString& thePath);

  bool perform(const TCollection_AsciiString& thePath,
               const quorvane::handle<Message_ProgressIndicator>& theProgress,
               const Standard_Boolean theOnlyHeader) override;

protected:

  bool importSTEP(const TCollection_AsciiString& thePath, const quorvane::handle<Message_ProgressIndicator>& theProgress);
  bool importIGES(const TCollection_AsciiString& thePath, const quorvane::handle<Message_ProgressIndicator>& theProgress);
  bool importDXF(const TCollection_AsciiString& thePath, const quorvane::handle<Message_ProgressIndicator>& theProgress);
  bool importXT(const TCollection_AsciiString& thePath, const quorvane::handle<Message_ProgressIndicator>& theProgress);
  bool importSAT(const TCollection_AsciiString& thePath, const quorvane::handle<Message_ProgressIndicator>& theProgress);

  //! Text (theIsBinary false) or binary B-Rep file, added as a new free shape.
  bool importBREP(const TCollection_AsciiString& thePath, const quorvane::handle<Message_ProgressIndicator>& theProgress,
                  const bool theIsBinary);
  //! BinXCAF or XmlXCAF document: adopted into an empty document, else its
  //! free shapes are copied into the current one.
  bool importXBF(const TCollection_AsciiString& thePath, const quorvane::handle<Message_ProgressIndicator>& theProgress);

  //! Light sources stored below "0:1:6:1" become one light configuration.
  void importLights();

private:
  //! After a transfer: when a fail of the reading or the transfer dropped
  //! geometry, sends the message naming the entities and sets the partial
  //! bit of the extra status.
  void checkDropped(const quorvane::handle<XSControl_WorkSession>& theSession, const TCollection_AsciiString& thePath);

  //! The road shared by the five translator formats: read, transfer, report.
  bool importWithTranslator(const TCollection_AsciiString& theWord, const TCollection_AsciiString& thePath,
                            const quorvane::handle<Message_ProgressIndicator>& theProgress,
                            const quorvane::handle<XSControl_WorkSession>& theSession,
                            const std::function<bool()>& theRead, const std::function<bool()>& theTransfer,
                            const std::function<void()>& theOnTransferred = std::function<void()>());
};

#endif
