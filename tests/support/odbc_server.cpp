#include "support/odbc_server.h"

#include "platform/core/files.h"
#include "platform/core/secrets.h"
#include "platform/core/text.h"
#include "support/test_database.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <map>

namespace talvs {
namespace {

void run(const std::string& command)
{
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("failed: " + command);
}

/// A port that nothing listens on now.
int freePort()
{
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), length);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

std::filesystem::path serverPrograms()
{
    std::filesystem::path newest;
    for (const auto& version : std::filesystem::directory_iterator("/usr/lib/postgresql"))
        if (exists(version.path() / "bin/initdb") && version.path() > newest)
            newest = version.path();
    if (newest.empty())
        throw std::runtime_error("no PostgreSQL server is installed");
    return newest / "bin";
}

/// A cluster for this program alone, removed when it ends. PostgreSQL refuses to run as root, so then it runs as the
/// user postgres.
class ThrowawayCluster {
public:
    ThrowawayCluster() : programs_(serverPrograms()), port_(freePort())
    {
        folder_ = std::filesystem::temp_directory_path() / ("talvs-odbc-" + randomHex(8));
        std::filesystem::create_directory(folder_);
        if (geteuid() == 0)
            run("chown postgres " + folder_.string());
        asOwner((programs_ / "initdb").string() +
                " --pgdata data --username postgres --auth trust --no-sync --encoding UTF8 --locale C.UTF-8 "
                ">/dev/null");
        asOwner("printf '%s\\n' \"listen_addresses = '127.0.0.1'\" 'port = " + std::to_string(port_) +
                "' \"unix_socket_directories = ''\" 'fsync = off' >> data/postgresql.conf");
        asOwner((programs_ / "pg_ctl").string() + " start --pgdata data --log server.log --wait >/dev/null");
    }
    ~ThrowawayCluster()
    {
        const std::string stop =
            (programs_ / "pg_ctl").string() + " stop --pgdata data --mode immediate >/dev/null 2>&1";
        std::system(("cd " + folder_.string() + " && " + owner() + stop).c_str());
        std::filesystem::remove_all(folder_);
    }

    int port() const { return port_; }

private:
    std::string owner() const { return geteuid() == 0 ? "runuser -u postgres -- " : ""; }
    void asOwner(const std::string& command) const
    {
        run("cd " + folder_.string() + " && " + owner() + "sh -c \"" + replaced(command, "\"", "\\\"") + "\"");
    }

    std::filesystem::path programs_;
    int port_;
    std::filesystem::path folder_;
};

/// host, port and user of the tests' server.
std::map<std::string, std::string> server()
{
    std::map<std::string, std::string> settings;
    if (const std::string given = testPostgres(); !given.empty()) {
        for (const std::string& setting : split(given, ' ')) {
            const std::size_t equals = setting.find('=');
            if (equals != std::string::npos)
                settings[setting.substr(0, equals)] = setting.substr(equals + 1);
        }
        return settings;
    }
    static const ThrowawayCluster cluster;
    return {{"host", "127.0.0.1"}, {"port", std::to_string(cluster.port())}, {"user", "postgres"}};
}

/// The driver is registered under a name of the tests' own, so that its log of the traffic stays off.
constexpr const char* driver = "TALVS Test PostgreSQL";

std::string definition(const std::string& name, const std::string& database, bool withUser)
{
    const auto settings = server();
    std::string text = "[" + name + "]\nDriver=" + driver + "\nServername=" + settings.at("host") +
                       "\nPort=" + settings.at("port") + "\nDatabase=" + database + "\n";
    if (withUser)
        text += "Username=" + settings.at("user") + "\n";
    return text;
}

/// The definitions go in a file of the program's own, which the driver manager reads in place of the user's. It keeps
/// what it has read, so the program has one database, emptied for each test.
struct Definitions {
    Definitions()
    {
        std::filesystem::create_directory(folder);
        writeFile(folder / "odbcinst.ini", std::string("[") + driver + "]\nDriver=psqlodbcw.so\nCommLog=0\nDebug=0\n");
        writeFile(folder / "odbc.ini", "");
        setenv("ODBCSYSINI", folder.c_str(), 1);
        writeFile(file, definition("talvs_admin", "postgres", true) +
                            definition(OdbcDatabase::dataSource, database, true) +
                            definition(OdbcDatabase::anonymous, database, false) +
                            definition(OdbcDatabase::missing, "talvs_no_such_database", true));
        setenv("ODBCINI", file.c_str(), 1);
        odbc::Connection::open("talvs_admin", {}).execute("CREATE DATABASE " + database);
    }
    ~Definitions()
    {
        try {
            odbc::Connection::open("talvs_admin", {}).execute("DROP DATABASE " + database + " WITH (FORCE)");
        } catch (const std::exception&) {
            // A throwaway cluster goes whole, and the tests' own server too.
        }
        std::filesystem::remove_all(folder);
    }

    std::string database = "talvs_odbc_" + randomHex(8);
    std::filesystem::path folder = std::filesystem::temp_directory_path() / database;
    std::filesystem::path file = folder / "user.ini";
};

} // namespace

OdbcDatabase::OdbcDatabase()
{
    static const Definitions definitions;
    connect().execute("DROP SCHEMA public CASCADE; CREATE SCHEMA public");
}

std::string OdbcDatabase::user() const
{
    return server().at("user");
}

odbc::Connection OdbcDatabase::connect() const
{
    return odbc::Connection::open(dataSource, {});
}

} // namespace talvs
