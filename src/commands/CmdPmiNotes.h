#ifndef CmdPmiNotes_HeaderFile
#define CmdPmiNotes_HeaderFile

#include <PmiController.h>
#include <Tavrix_Info.h>

#include <TDF_Label.hxx>
#include <TDF_Tool.hxx>
#include <TDocStd_Document.hxx>

#include <QMetaObject>
#include <QObject>
#include <QQuickItem>
#include <QSignalBlocker>
#include <QString>
#include <QVariant>

//! What the note commands share: notes looked up without raising, and the
//! item's note dialog.
namespace CmdPmiNotes
{
  //! The note dialog as the item's QML properties hold it (noteComment,
  //! noteState, notePntX, notePntY and their notify signals); an item
  //! without them reads empty and takes nothing.
  class Dialog
  {
  public:
    explicit Dialog(QObject* theItem) : myItem(theItem) {}

    QString Comment() const { return myItem != nullptr ? myItem->property("noteComment").toString() : QString(); }
    bool State() const { return myItem != nullptr && myItem->property("noteState").toBool(); }

    //! Sets the text; with theToEmit noteCommentChanged is sent also when it stays.
    void SetComment(const QString& theComment, bool theToEmit) { set("noteComment", theComment, theToEmit, "noteCommentChanged"); }
    //! Sets the state; with theToEmit noteStateChanged is sent also when it stays.
    void SetState(bool theState, bool theToEmit) { set("noteState", theState, theToEmit, "noteStateChanged"); }
    //! Sets the pixel position and sends notePositionChanged once.
    void SetPosition(int theX, int theY)
    {
      if (myItem == nullptr)
        return;
      {
        const QSignalBlocker aBlocker(myItem);
        myItem->setProperty("notePntX", theX);
        myItem->setProperty("notePntY", theY);
      }
      QMetaObject::invokeMethod(myItem, "notePositionChanged", Qt::DirectConnection);
    }

  private:
    void set(const char* theName, const QVariant& theValue, bool theToEmit, const char* theSignal)
    {
      if (myItem == nullptr)
        return;
      const bool isChanged = myItem->property(theName) != theValue;
      myItem->setProperty(theName, theValue); // tells a change itself
      if (theToEmit && !isChanged)
        QMetaObject::invokeMethod(myItem, theSignal, Qt::DirectConnection);
    }

  private:
    QObject* myItem;
  };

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
