#ifndef CmdPmiNotes_HeaderFile
#define CmdPmiNotes_HeaderFile

#include <PmiController.h>
#include <Tavrix_Info.h>

#include <TDF_Label.hxx>
#include <TDF_Tool.hxx>
#include <TDocStd_Document.hxx>

//! What the note commands share: notes looked up without raising.
namespace CmdPmiNotes
{
  //! The note presentation under theKey; null when the map holds none (or no note there).
  inline quorvane::handle<Tavrix_Info> Find(const PmiController& thePmi, const TCollection_AsciiString& theKey)
  {
    const auto* aFound = thePmi.myNotes.Seek(theKey);
    return aFound != nullptr ? quorvane::handle<Tavrix_Info>::DownCast(*aFound) : quorvane::handle<Tavrix_Info>();
  }

  //! The label of theDoc named by theEntry; null when none (no label is made).
  inline TDF_Label Label(const quorvane::handle<TDocStd_Document>& theDoc, const TCollection_AsciiString& theEntry)
  {
    TDF_Label aLabel;
    if (!theDoc.IsNull() && !theEntry.IsEmpty())
      TDF_Tool::Label(theDoc->GetData(), theEntry, aLabel, false);
    return aLabel;
  }
}

#endif
