#pragma once
// Every web and mail address of the maker, its products and partners, defined once. All of them
// are fictional and use the reserved ".example" domain.

namespace WebAddresses {
inline constexpr char MakerHomePage[] = "https://www.orbelk.example/";
inline constexpr char MakerMail[] = "mailto:info@orbelk.example";
inline constexpr char ProductSite[] = "https://www.tavrino.example/";
inline constexpr char ProductFaq[] = "https://www.orbelk.example/tavrino/faq.html";
inline constexpr char CompanionProductSite[] = "https://www.kremonta.example/";
inline constexpr char CompanionOrderMail[] = "mailto:bestellung@orbelk.example";
inline constexpr char PartnerSite[] = "https://www.solarpartner.example/";
inline constexpr char MobileAppPage[] = "https://www.orbelk.example/app/";
// The EEG tariff table the yield calculation updates from (an installer may host its own).
inline constexpr char TariffUpdatePage[] = "https://www.orbelk.example/Tavrino/eeg_aktualisierung_2011.php";
// Where a company books its entry in the trade directory.
inline constexpr char DirectoryEntryPage[] = "https://www.orbelk.example/branchenbuch/adresseintragneu.php";
} // namespace WebAddresses
