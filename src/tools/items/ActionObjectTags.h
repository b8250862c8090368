#ifndef ActionObjectTags_HeaderFile
#define ActionObjectTags_HeaderFile

#include <ActionBase.h>
#include <CafShapeOwner.h>
#include <TagItem.h>

#include <XCAFDoc_NotesTool.hxx>

#include <QList>
#include <QQmlListProperty>

#include <vector>

class CmdAppItem;

//! The tags tool: short texts attached to the selected parts as balloon
//! notes of the document (saved with it, shared by every part carrying
//! them). Lists the tags all selected parts share, adds a tag to every
//! selected part, removes one from them and renames one everywhere.
class ActionObjectTags : public ActionBase
{
  Q_OBJECT
  Q_PROPERTY(QQmlListProperty<TagItem> items READ getItems NOTIFY itemsChanged)
public:
  explicit ActionObjectTags(QQuickItem* theParent = nullptr);
  ~ActionObjectTags() override;

  //! The rows shown by the panel.
  const QList<TagItem*>& Items() const { return myItems; }

  Q_INVOKABLE QQmlListProperty<TagItem> getItems();

  //! Attaches the tag of theText (the document's first balloon with that
  //! text, else a new one) to every selected part. When a selected part
  //! carries the text already, "Tag already exists" and nothing changes.
  Q_INVOKABLE void addTag(QString theTagString);
  //! Detaches the tag of theId from the selected parts; the note stays in
  //! the document, and on the parts not selected.
  Q_INVOKABLE void removeTag(QString theId);
  //! Gives the tag of theId the text theText on every part carrying it;
  //! false, with "Tag already exists", when a row has that text already,
  //! false when no row has theId.
  Q_INVOKABLE bool editTag(QString theId, QString theText);
  //! Empties the last error and tells it, and the selection.
  Q_INVOKABLE void clearSelection();
  //! Appends the tags every selected part carries; tells the rows, also when none.
  Q_INVOKABLE void fillItems();

public slots:
  bool isReadyToCreate() const override { return true; }
  //! Resets the tool and ends it in the application item.
  void cancel() override;
  void initConnections() override;
  void closeConnections() override;
  //! The rows of the new selection.
  virtual void onSelectionChanged();

signals:
  void selectionsChanged();
  void itemsChanged();

private:
  CmdAppItem* appItem() const;
  //! The notes tool of the document; null without one.
  quorvane::handle<XCAFDoc_NotesTool> notesTool() const;
  //! The label owners of parts among the context's selected owners, in selection order.
  std::vector<quorvane::handle<CafShapeOwner>> selectedParts() const;
  //! Takes the tag theId out of thePart's box: the box is redrawn, or
  //! removed from the view and the controller when it held the last tag.
  void dropTagLine(const quorvane::handle<CafShapeOwner>& thePart, const TCollection_AsciiString& theId);
  //! Takes the rows out of the list, freed once QML lets them go.
  void dropItems(const QList<TagItem*>& theItems);

  static int itemsCount(QQmlListProperty<TagItem>* theList);
  static TagItem* itemAt(QQmlListProperty<TagItem>* theList, int theIndex);
  static void itemsAppend(QQmlListProperty<TagItem>* theList, TagItem* theItem);
  static void itemsClear(QQmlListProperty<TagItem>* theList);

private:
  QList<TagItem*> myItems;
};

#endif
