#ifndef OptionListModelVisualization_HeaderFile
#define OptionListModelVisualization_HeaderFile

#include <OptionListModel.h>

class PmiController;
class QQuickItem;

//! The visualization page: rendering, lighting, triangulation, dynamics,
//! clipping, PMI, stereo and ray-tracing rows, with dependent rows enabled
//! as the rows they depend on change, and which kinds of PMI the document
//! holds.
class OptionListModelVisualization : public OptionListModel
{
  Q_OBJECT
  Q_PROPERTY(bool hasTessellatedPmi READ hasTessellatedPmi NOTIFY pmiStatsChanged)
  Q_PROPERTY(bool hasDimensionsPmi READ hasDimensionsPmi NOTIFY pmiStatsChanged)
  Q_PROPERTY(bool hasTolerancesPmi READ hasTolerancesPmi NOTIFY pmiStatsChanged)
  Q_PROPERTY(bool hasNotesPmi READ hasNotesPmi NOTIFY pmiStatsChanged)
  Q_PROPERTY(bool hasTagsPmi READ hasTagsPmi NOTIFY pmiStatsChanged)
  Q_PROPERTY(bool hasSectionsPmi READ hasSectionsPmi NOTIFY pmiStatsChanged)
public:
  //! "visOptionsModel"
  static const char* THE_PROPERTY_NAME;

  //! The page published in the item's QML root context, or null.
  static OptionListModelVisualization* getInstance(QQuickItem* theItem);

  //! Builds every row; the six PMI flags start false.
  explicit OptionListModelVisualization(PersistentSettings* theSettings);

  Q_INVOKABLE bool hasTessellatedPmi() const { return myHasTessellatedPmi; }
  Q_INVOKABLE bool hasDimensionsPmi() const { return myHasDimensionsPmi; }
  Q_INVOKABLE bool hasTolerancesPmi() const { return myHasTolerancesPmi; }
  Q_INVOKABLE bool hasNotesPmi() const { return myHasNotesPmi; }
  Q_INVOKABLE bool hasTagsPmi() const { return myHasTagsPmi; }
  Q_INVOKABLE bool hasSectionsPmi() const { return myHasSectionsPmi; }

  //! The base's setData; a new value then enables or disables the rows that
  //! depend on it.
  bool setData(const QModelIndex& theIndex, const QVariant& theValue, int theRole = Qt::EditRole) override;

  //! Recomputes the six flags from the controller (all false for a null
  //! one); pmiStatsChanged once when any changed.
  void UpdatePmiStats(const quorvane::handle<PmiController>& theController);

signals:
  void pmiStatsChanged(bool theDummy);

private:
  void addGeneralOptions();
  void addLightingOptions();
  void addMeshingOptions();
  void addDynamicsOptions();
  void addTavrixOptions();
  void addStereoOptions();
  void addRayTracingOptions();

private:
  bool myHasTessellatedPmi;
  bool myHasDimensionsPmi;
  bool myHasTolerancesPmi;
  bool myHasNotesPmi;
  bool myHasTagsPmi;
  bool myHasSectionsPmi;
};

#endif
