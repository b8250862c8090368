#ifndef SATCAFControl_Writer_HeaderFile
#define SATCAFControl_Writer_HeaderFile

#include "ACISCAFControl.h"
#include "SatControl_Writer.h"

#include <TDocStd_Document.hxx>

//! Writes the free shapes of an XCAF document as ACIS SAT or SAB, with the
//! colours and names of their labels as attributes of the entities made.
class SATCAFControl_Writer : public SatControl_Writer
{
public:
  //! A writer on a new work session with the SAT norm, colour and name modes on.
  SATCAFControl_Writer();
  SATCAFControl_Writer(const quorvane::handle<XSControl_WorkSession>& theSession, const Standard_Boolean theScratch = Standard_True);

  //! Transfers every free shape; false when the document has none or none
  //! of them gives a body with content, and nothing should then be written.
  bool Transfer(const quorvane::handle<TDocStd_Document>& theDocument);
  //! Colour attributes of the free shapes and what they hold.
  bool WriteAttributes(const quorvane::handle<TDocStd_Document>& theDocument);
  //! Name attributes of the labels that have a name; always false.
  bool WriteNames(const quorvane::handle<TDocStd_Document>& theDocument);

  //! Transfer, then WriteFile; true when both succeed. Nothing is written
  //! when the transfer fails.
  bool Perform(const quorvane::handle<TDocStd_Document>& theDocument, const TCollection_AsciiString& theFileName);
  //! Transfer, then WriteStream in the form theIsText says.
  bool Perform(const quorvane::handle<TDocStd_Document>& theDocument, std::ostream& theStream, bool theIsText);

  //! MakeACISColors on the writer's own session and model, with a single
  //! attribute per entity (no palette one).
  void MakeColors(const TopoDS_Shape& theShape, const XCAFPrs_IndexedDataMapOfShapeStyle& theStyles,
                  ACISCAFControl_StyleAttributes& theStyleAttributes, ACISCAFControl_DoneShapes& theDoneShapes,
                  const XCAFPrs_Style& theStyle);

  void SetColorMode(bool theMode) { myColorMode = theMode; }
  bool GetColorMode() const { return myColorMode; }
  void SetNameMode(bool theMode) { myNameMode = theMode; }
  bool GetNameMode() const { return myNameMode; }

private:
  quorvane::handle<AcisData_AcisModel> acisModel() const;

  bool myColorMode = true;
  bool myNameMode = true;
};

#endif
