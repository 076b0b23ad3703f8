#pragma once

#include "content/Manifests.h"
#include "content/records/UserData.h"
#include "core/engine/AbstractEngine.h"
#include "platform/base/Routine.h"

namespace narvelle {

struct Request;

/// The player's settings.
struct ConfigData : JsonRecord<ConfigData> {
    std::string Lang = "EN";
};
BOOST_DESCRIBE_STRUCT(ConfigData, (), (Lang))

/// Owns the saved state for the run. From its initialisation on it saves every few seconds, and on pause and quit.
class DataManager : public AbstractEngine<DataManager> {
public:
    narvelle::BootupData BootupData;
    /// The live records. The managers change them in place.
    narvelle::UserData UserData;
    narvelle::ConfigData ConfigData;

    bool UseUpdate() const override { return true; }
    /// A record that can't be read is kept under another key, and the backup or a new record takes its place.
    void InitializeEngine() override;
    void UpdateEngine() override;

    /// Does nothing before the records have been loaded.
    void save();
    void Backup();
    /// Changes nothing unless both backups exist.
    void Restore();

    /// Stores what the `DownloadManager` has fetched if its CRC is right, and gives the request back to the pool.
    static Routine OnBundleDownloaded(Request* request);

private:
    static constexpr double _interval = 1.0;
    double _curDelta = 0;
};

}  // namespace narvelle
