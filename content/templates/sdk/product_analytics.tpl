node ProductAnalytics
    ProductAnalyticsHost
