#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

/// The ids, keys and addresses of the outside services, named as in the configuration file. A section that the file
/// lacks is none; a value that it lacks is empty or 0. The launcher keeps the record in `Global<SDKConfig>`.
struct SDKConfig {
    /// Its path in the built content.
    static constexpr std::string_view kFile = "streaming/config.json";

    /// The cash server's application id and protocol key.
    struct Server {
        int APP_ID = 0;
        std::string Key;

        static void Fields(auto&& field) {
            field("APP_ID", &Server::APP_ID);
            field("Key", &Server::Key);
        }
    };

    /// Install attribution.
    struct Af {
        std::string APP_ID;
        std::string Key;

        static void Fields(auto&& field) {
            field("APP_ID", &Af::APP_ID);
            field("Key", &Af::Key);
        }
    };

    /// Product analytics.
    struct Tga {
        std::string APP_ID;
        std::string SERVER_URL;

        static void Fields(auto&& field) {
            field("APP_ID", &Tga::APP_ID);
            field("SERVER_URL", &Tga::SERVER_URL);
        }
    };

    /// Ad mediation: the application, and a placement for each kind of ad.
    struct Topon {
        std::string Key;
        std::string APP_ID;
        std::string RV_ID;
        std::string Inter_ID;
        std::string InterImage_ID;
        std::string Open_ID;
        std::string Native_ID;
        std::string Banner_ID;

        static void Fields(auto&& field) {
            field("Key", &Topon::Key);
            field("APP_ID", &Topon::APP_ID);
            field("RV_ID", &Topon::RV_ID);
            field("Inter_ID", &Topon::Inter_ID);
            field("InterImage_ID", &Topon::InterImage_ID);
            field("Open_ID", &Topon::Open_ID);
            field("Native_ID", &Topon::Native_ID);
            field("Banner_ID", &Topon::Banner_ID);
        }
    };

    struct Wechat {
        std::string SHA1;
        std::string Sign;
        std::string APP_ID;
        std::string APP_Secret;
        std::string Share_Text;

        static void Fields(auto&& field) {
            field("SHA1", &Wechat::SHA1);
            field("Sign", &Wechat::Sign);
            field("APP_ID", &Wechat::APP_ID);
            field("APP_Secret", &Wechat::APP_Secret);
            field("Share_Text", &Wechat::Share_Text);
        }
    };

    /// The support mailbox, and the addresses of the privacy policy and the user agreement.
    struct Uerservice {
        std::string email;
        std::string privacy;
        std::string service;

        static void Fields(auto&& field) {
            field("email", &Uerservice::email);
            field("privacy", &Uerservice::privacy);
            field("service", &Uerservice::service);
        }
    };

    /// A service that needs nothing but a key.
    struct KeySection {
        std::string Key;

        static void Fields(auto&& field) { field("Key", &KeySection::Key); }
    };

    using Server_test = Server;
    using Pangle = Topon;
    using Umeng = KeySection;
    using Toutiao = KeySection;
    using Tenxun = KeySection;
    using Kuaishou = KeySection;

    std::string packagename;
    std::optional<Server> server;
    std::optional<Server_test> server_test;
    std::optional<Af> af;
    std::optional<Tga> tga;
    std::optional<Umeng> umeng;
    std::optional<Pangle> pangle;
    std::optional<Topon> topon;
    std::optional<Toutiao> toutiao;
    std::optional<Tenxun> tenxun;
    std::optional<Kuaishou> kuaishou;
    std::optional<Wechat> wechat;
    std::optional<Uerservice> uerservice;

    static void Fields(auto&& field) {
        field("packagename", &SDKConfig::packagename);
        field("server", &SDKConfig::server);
        field("server_test", &SDKConfig::server_test);
        field("af", &SDKConfig::af);
        field("tga", &SDKConfig::tga);
        field("umeng", &SDKConfig::umeng);
        field("pangle", &SDKConfig::pangle);
        field("topon", &SDKConfig::topon);
        field("toutiao", &SDKConfig::toutiao);
        field("tenxun", &SDKConfig::tenxun);
        field("kuaishou", &SDKConfig::kuaishou);
        field("wechat", &SDKConfig::wechat);
        field("uerservice", &SDKConfig::uerservice);
    }
};

/// Decrypts the configuration file; `EncriptIniter` must have run. None, with a logged exception, when
/// the file is missing or damaged.
std::shared_ptr<SDKConfig> ReadSdkConfig();
/// The same for the file's bytes.
std::shared_ptr<SDKConfig> ReadSdkConfig(std::string_view file);

} // namespace qv
