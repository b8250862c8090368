#ifndef FileFormatModel_HeaderFile
#define FileFormatModel_HeaderFile

#include <QAbstractItemModel>
#include <QMap>
#include <QStringList>
#include <QTimer>

//! The catalogue of file formats for the user interface: a tree of format
//! types and formats, the file-name filters of the file browser and of the
//! export chooser, the enabled state the user toggles per format and type,
//! and summary strings of the readable and writable formats.
class FileFormatModel : public QAbstractItemModel
{
  Q_OBJECT
  Q_PROPERTY(int count READ count NOTIFY countChanged)
  Q_PROPERTY(QStringList nameFilters READ nameFilters NOTIFY nameFiltersChanged)
  Q_PROPERTY(QString currentFormat READ currentFormat WRITE setCurrentFormat NOTIFY currentFormatChanged)
  Q_PROPERTY(FormatOperation currentOperation READ currentOperation WRITE setCurrentOperation
               NOTIFY currentOperationChanged)
public:
  enum FormatType : int
  {
    Unknown = 0,
    CAD = 1,
    MESH = 2,
    CADMESH = 3,
    PNTCLOUD = 4,
    VOLUME = 5,
    OTHER = 7
  };
  Q_ENUM(FormatType)

  enum FormatOperation : int
  {
    Import = 1,
    Export = 2
  };
  Q_ENUM(FormatOperation)

  //! One registered format.
  struct FormatInfo
  {
    qint64 id = 0;             //!< unique for the process, from 100 on
    QString name;              //!< the format table's name; compared without regard to case
    FormatType type = Unknown; //!< the group in the tree
    int operations = 0;        //!< FormatOperation bits
    bool isEnabled = true;     //!< the user's choice
    QString title;             //!< one-line description, translated at registration
    QStringList extensions;    //!< without the dot; empty: the lower-case name
  };

  //! Root-context property name under which start-up publishes the model.
  static const char* THE_PROPERTY_NAME;

  //! Registers the format table; the tree is built on the first pass of the
  //! event loop, so load() can restore enabled states before it.
  explicit FileFormatModel(QObject* theParent = nullptr);

  //! The next format id of the process (100 first).
  static qint64 generateFormatId();

  bool registerFormat(FormatInfo& theInfo);
  bool unRegisterFormat(const QString& theName);
  void registerFormats();

  const FormatInfo* formatInfo(const QString& theName) const;
  const FormatInfo* formatInfo(qint64 theId) const;
  QStringList formats(FormatType theType) const;
  QModelIndex modelIndex(qint64 theId) const;
  QModelIndex modelIndex(FormatType theType) const;
  QString roleToString(int theRole) const;
  int roleFromString(const QString& theName) const;
  void triggerSupportUpdate() { mySupportUpdateTimer.start(); }
  void triggerFiltersUpdate() { myFiltersUpdateTimer.start(); }

  int count() const { return rowCount(); }
  QString currentFormat() const { return myCurrentFormat; }
  void setCurrentFormat(const QString& theFormat);
  FormatOperation currentOperation() const { return myCurrentOperation; }
  void setCurrentOperation(FormatOperation theOperation);

  Q_INVOKABLE QModelIndex index(int theRow, int theColumn, const QModelIndex& theParent = QModelIndex()) const override;
  Q_INVOKABLE QVariant data(const QModelIndex& theIndex, int theRole = Qt::DisplayRole) const override;
  Q_INVOKABLE bool setData(const QModelIndex& theIndex, const QVariant& theValue, int theRole = Qt::EditRole) override;
  Q_INVOKABLE QModelIndex parent(const QModelIndex& theIndex) const override;
  int rowCount(const QModelIndex& theParent = QModelIndex()) const override;
  int columnCount(const QModelIndex& theParent = QModelIndex()) const override { return 1; }
  QHash<int, QByteArray> roleNames() const override;

  Q_INVOKABLE QStringList save() const;
  //! Restores enabled states: "+name" or "name" enables, "-name" disables;
  //! empty strings and unknown names are ignored. Emits nothing.
  Q_INVOKABLE void load(const QStringList& theList);
  Q_INVOKABLE bool isFormatEnabled(const QString& theFormat) const;
  Q_INVOKABLE void setFormatEnabled(const QString& theFormat, bool theIsEnabled);
  //! 0 none of the type's formats enabled (or none exists), 1 some, 2 all.
  Q_INVOKABLE int isFormatTypeEnabled(FormatType theType) const;
  Q_INVOKABLE void setFormatTypeEnabled(FormatType theType, bool theIsEnabled);
  Q_INVOKABLE FormatType formatType(const QString& theFormat) const;
  Q_INVOKABLE QString formatByExtension(const QString& theExtension) const;
  Q_INVOKABLE QStringList nameFilters() const;
  Q_INVOKABLE QStringList typeNameFilters(FormatType theType) const;
  Q_INVOKABLE QStringList formatNameFilters(const QString& theFormat) const;
  Q_INVOKABLE QVariant get(int theIndex, const QString& theProperty) const;
  Q_INVOKABLE QStringList supportedFormats(FormatOperation theOper) const;
  Q_INVOKABLE QString formatsRead() const { return myFormatsRead; }
  Q_INVOKABLE QString formatsReadCad() const { return myFormatsReadCad; }
  Q_INVOKABLE QString formatsReadMesh() const { return myFormatsReadMesh; }
  Q_INVOKABLE QString formatsReadOnly() const { return myFormatsReadOnly; }
  Q_INVOKABLE QString formatsReadWrite() const { return myFormatsReadWrite; }
  Q_INVOKABLE QString formatsWriteOnly() const { return myFormatsWriteOnly; }
  Q_INVOKABLE QList<int> supportedOperationTypes() const;
  Q_INVOKABLE QList<int> supportedOperationTypes(FormatType theType, FormatOperation theOper) const;
  Q_INVOKABLE QStringList extensions() const;
  Q_INVOKABLE QStringList extensions(FormatType theType) const;
  Q_INVOKABLE QStringList extensions(const QString& theFormat) const;
  Q_INVOKABLE QStringList extensions(const QStringList& theFormats) const;

  //! Per extension (first occurrence, case folded): lower, upper and
  //! capitalised forms.
  static QStringList extensionVariants(const QStringList& theExtensions);

signals:
  void nameFiltersChanged();
  void currentFormatChanged();
  void currentOperationChanged();
  void rowCountChanged();
  void countChanged();

public slots:
  void updateSupported();
  void updateFilters();

private:
  //! Whether type theType is offered for theOper while the current format is of type theCurrent.
  static bool isOffered(FormatType theType, FormatType theCurrent, FormatOperation theOper);
  FormatType currentFormatType() const;
  FormatInfo* changeFormatInfo(const QString& theName);
  QVariant typeData(FormatType theType, int theRole) const;
  QVariant formatData(const FormatInfo& theInfo, int theRole) const;

private:
  QList<FormatInfo> myFormatList;
  FormatOperation myCurrentOperation;
  QString myCurrentFormat;
  QTimer mySupportUpdateTimer;
  QTimer myFiltersUpdateTimer;
  QMap<FormatType, QList<qint64>> myFormatsByType;
  QString myFormatsRead;
  QString myFormatsReadCad;
  QString myFormatsReadMesh;
  QString myFormatsReadOnly;
  QString myFormatsReadWrite;
  QString myFormatsWriteOnly;
};

#endif
