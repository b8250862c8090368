#ifndef FilePropertiesModel_HeaderFile
#define FilePropertiesModel_HeaderFile

#include <FileProperties.h>

#include <QAbstractListModel>

class QQuickItem;

//! The properties of the opened file as name/value rows; values can be
//! edited, rows of read-only keys are marked. The rows are the document's
//! own map, shared by handle.
class FilePropertiesModel : public QAbstractListModel
{
  Q_OBJECT
public:
  enum Role
  {
    NameRole = Qt::UserRole + 1,
    ValueRole,
    ReadOnlyRole
  };
  Q_ENUM(Role)

  //! Root-context property name under which start-up publishes the model.
  static const char* THE_PROPERTY_NAME;

  //! The model published in the item's QML root context, or null.
  static FilePropertiesModel* getInstance(QQuickItem* theItem);

  explicit FilePropertiesModel(QObject* theParent = nullptr) : QAbstractListModel(theParent) {}

  //! Shows theProperties (null: no rows), inside a model reset.
  void setFileProperties(const quorvane::handle<FileProperties>& theProperties);

  //! Empties the model inside a model reset (a new empty document).
  void clear() { setFileProperties(quorvane::handle<FileProperties>()); }

  const quorvane::handle<FileProperties>& fileProperties() const { return myProperties; }

  int rowCount(const QModelIndex& theParent = QModelIndex()) const override;
  QVariant data(const QModelIndex& theIndex, int theRole = Qt::DisplayRole) const override;
  //! Only values are written (ValueRole); a changed value emits dataChanged.
  bool setData(const QModelIndex& theIndex, const QVariant& theValue, int theRole = Qt::EditRole) override;
  QHash<int, QByteArray> roleNames() const override;

  //! Views read every row's name again (after a language change).
  void updateTranslation();

private:
  quorvane::handle<FileProperties> myProperties;
};

#endif
